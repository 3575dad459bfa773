#pragma once
// The open-file dialog: modal, widget-based (the same on every platform, and drivable by tests),
// listing every file, resizable, taking a typed name whether or not such a file exists. It
// opens on the file it last accepted. OnCanClose runs on acceptance while the dialog is still
// on screen, with FileName already the accepted file's full path; a handler that clears
// canClose keeps the dialog open.

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

class TOpenDialog : public QObject
{
    Q_OBJECT
public:
    explicit TOpenDialog(QObject *parent = nullptr);
    ~TOpenDialog() override;

    /// The file last accepted (empty until then); the dialog opens with it filled in.
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString &path) { m_fileName = path; }

    /// Shows the dialog through the dialog seam and returns when it closes; true when a file
    /// was accepted.
    bool Execute(QWidget *parent);

    std::function<void(QObject *sender, bool &canClose)> OnCanClose;

private:
    friend class OpenFileDialog;
    /// The dialog's acceptance of `path`; false keeps it open.
    bool accepting(const QString &path);

    QString m_fileName;
};
