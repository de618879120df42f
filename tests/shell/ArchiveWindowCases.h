#pragma once

// The five archive windows as the tests of two workstations on one folder drive them: how each is
// opened on the program folder, where its archive lies, and a card that passes every check. Shared
// by the window test and by the program copy it starts twice.

#include "archive/ArchiveFrame.h"
#include "archive/ArchiveWindow.h"
#include "archive/RecordLayout.h"
#include "core/WindowSet.h"
#include "customers/CustomerRecord.h"
#include "menus/MenuRecord.h"
#include "quotes/Preventivi.h"
#include "quotes/QuoteRecord.h"
#include "recipes/RecipeRecord.h"
#include "reservations/Prenotazioni.h"
#include "reservations/ReservationRecord.h"
#include "shell/AppWindows.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QTest>

#include <functional>

namespace archivecases {

struct ArchiveCase
{
    const char *tag;    // a short name, for test rows and command lines
    const char *window; // the name the window is registered under
    // The archive file the window saves into once opened (the program folder set).
    std::function<QString()> path;
    const RecordLayout &(*layout)();
};

inline const QString quoteYear = QStringLiteral("2024");

inline const QList<ArchiveCase> &cases()
{
    static const QList<ArchiveCase> all = {
        {"ricette", "TfrmRicette", [] { return recipes::archivePath(); }, &recipes::recipeLayout},
        {"menu", "TfrmMenu", [] { return menus::archivePath(); }, &menus::menuLayout},
        {"preventivi", "TfrmPreventivi", [] { return quotes::quoteArchivePath(quoteYear); },
         &quotes::quoteLayout},
        {"prenotazioni", "TfrmPrenotazioni",
         [] { return reservations::reservationArchivePath(QStringLiteral("2024")); },
         &reservations::reservationLayout},
        {"clienti", "TfrmFornitori", [] { return customers::archivePath(); },
         &customers::customerLayout},
    };
    return all;
}

inline const ArchiveCase *find(const QString &tag)
{
    for (const ArchiveCase &c : cases())
        if (tag == QLatin1StringView(c.tag))
            return &c;
    return nullptr;
}

inline QWidget *child(QWidget *window, const char *name)
{
    QWidget *c = window->findChild<QWidget *>(QLatin1StringView(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

inline void set(QWidget *window, const char *control, const QString &text)
{
    ArchiveWindow::setFieldText(child(window, control), text);
}

inline QString text(QWidget *window, const char *control)
{
    return ArchiveWindow::fieldText(child(window, control));
}

inline QString positionText(QWidget *window)
{
    return text(window, "lblPosizione");
}

// Makes the window of the case (with a stand-in launcher, the windows registered), shows it and
// opens its archive: the quotes' and the reservations' year 2024. Nullptr when it does not come on
// screen or the year does not open. brisvola::destroyWindows() takes it away.
inline ArchiveFrame *open(const ArchiveCase &c)
{
    brisvola::registerAppWindows();
    // Declared after the real one, so that it is the one made.
    brisvola::registerWindow(QStringLiteral("TfrmAvvio"), [] { return new QWidget; });
    brisvola::window(QStringLiteral("TfrmAvvio"));
    auto *window = brisvola::window<ArchiveFrame>(QLatin1StringView(c.window));
    if (!window)
        return nullptr;
    if (auto *quotesWindow = qobject_cast<TfrmPreventivi *>(window))
        quotesWindow->lblFile->setText(quotes::quoteArchivePath(quoteYear));
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    QApplication::setActiveWindow(window);
    if (auto *reservationsWindow = qobject_cast<TfrmPrenotazioni *>(window)) {
        reservationsWindow->txtAnno->setText(QStringLiteral("2024"));
        if (!clickButton(window, "btnApri") || reservationsWindow->lblFile->text() != c.path())
            return nullptr;
    }
    return window;
}

// Starts a new card (Nuovo) and fills it so that it passes every check; n makes it a card of its
// own (its name, customer or title).
inline void fillNew(QWidget *window, int n)
{
    if (!clickButton(window, "cmdNuovo"))
        qFatal("Nuovo is not there");
    const QString name = QStringLiteral("Scheda %1").arg(n);
    const QString kind = QString::fromLatin1(window->metaObject()->className());
    if (kind == QLatin1String("TfrmRicette")) {
        set(window, "txtNome", name);
        set(window, "txtPortata", QStringLiteral("Primo piatto"));
        set(window, "txtDescrizione", QStringLiteral("Pasta fresca al ragù"));
    } else if (kind == QLatin1String("TfrmMenu")) {
        set(window, "txtTitolo", name);
    } else if (kind == QLatin1String("TfrmPreventivi")) {
        set(window, "txtCliente", name);
        set(window, "txtData", QStringLiteral("01/03/2024"));
    } else if (kind == QLatin1String("TfrmPrenotazioni")) {
        set(window, "txtGiornoRit", QStringLiteral("15"));
        set(window, "txtMeseRit", QStringLiteral("Marzo"));
        set(window, "txtOreRit", QStringLiteral("20"));
        set(window, "txtMinutiRit", QStringLiteral("30"));
        set(window, "txtCliente", name);
        set(window, "txtRecapito", QStringLiteral("333 1234567"));
    } else if (kind == QLatin1String("TfrmFornitori")) {
        set(window, "txtDitta", name);
    } else {
        qFatal("no card for %s", qPrintable(kind));
    }
}

} // namespace archivecases
