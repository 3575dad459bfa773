#pragma once
// The one failure type of the program: an exception carrying the message the error box shows.

#include <QString>
#include <exception>

namespace zev {

class Error : public std::exception
{
public:
    explicit Error(QString message);

    /// The message as the error box shows it, before the full-stop rule.
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

/// The error box's text: the message with "." appended when its last character sorts after ".".
QString errorBoxText(const QString &message);

} // namespace zev
