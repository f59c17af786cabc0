#pragma once

#include <QUrl>

// The application's fixed links to pages outside it: the web site with its documentation, FAQ
// and legal pages, the command-line tool's issue tracker, the source organisation and the
// support mail. Opened through the browser opener.
namespace ExternalLinks {

QUrl website();
QUrl documentation();
QUrl faq();
QUrl privacyPolicy();
QUrl termsOfService();
QUrl cliIssues();
QUrl sourceOrganization();
QUrl supportEmail();

} // namespace ExternalLinks
