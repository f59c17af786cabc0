#pragma once

// Builds one visitor for std::visit out of several lambdas.
template<class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};

// Spelled out for compilers without class template argument deduction for aggregates (clang 14).
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
