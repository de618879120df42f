#pragma once

#include <QDialog>
#include <QString>

namespace brisvola {
class LinkLabel;
} // namespace brisvola

// The credits, with a link to the maker's web site (the address its opener gives).
class TfrmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSplash(const QString &webSite, QWidget *parent = nullptr);

private:
    void lnkWebClick();

    brisvola::LinkLabel *lnkWeb;
    QString m_webSite;
};
