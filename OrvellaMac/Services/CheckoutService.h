#pragma once

class KeychainService;

// Mints checkout pages for the signed-in account. The application model owns the one instance.
class CheckoutService
{
public:
    explicit CheckoutService(KeychainService &keychain) : m_keychain(keychain) {}

private:
    [[maybe_unused]] KeychainService &m_keychain;
};
