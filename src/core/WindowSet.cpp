/*
 * A static table maps each class name to its factory and a QPointer to the single instance.
 * window() makes the instance lazily, showInstead swaps which window is visible, and a close
 * filter on app windows brings the launcher back.
 */
#include "core/WindowSet.h"

#include <QCloseEvent>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace brisvola {

namespace {
struct Entry
{
    WindowFactory factory;
    QPointer<QWidget> instance;
};

QHash<QString, Entry> &entries()
{
    static QHash<QString, Entry> table;
    return table;
}
} // namespace

void registerWindow(const QString &className, WindowFactory factory)
{
    // Registering a name again replaces only the factory; an instance that already exists stays.
    entries()[className].factory = std::move(factory);
}

bool hasWindow(const QString &className)
{
    return entries().contains(className);
}

QWidget *window(const QString &className)
{
    auto it = entries().find(className);
    if (it == entries().end())
        return nullptr;
    // This is also true after an instance has been deleted, because the QPointer nulls itself, so
    // a fresh instance is made.
    if (!it->instance) {
        QWidget *w = it->factory();
        w->setObjectName(className);
        it->instance = w;
    }
    return it->instance;
}

QWidget *existingWindow(const QString &className)
{
    auto it = entries().find(className);
    return it == entries().end() ? nullptr : it->instance.data();
}

void fitToScreenIfMaximised(QWidget *window)
{
    if (const QScreen *s = window->screen();
        s && window->windowState().testFlag(Qt::WindowMaximized))
        window->setGeometry(s->availableGeometry());
}

void showInstead(QWidget *shown, QWidget *hidden)
{
    if (shown) {
        fitToScreenIfMaximised(shown);
        shown->show();
    }
    // Passing the same window twice only shows it.
    if (hidden && hidden != shown)
        hidden->hide();
}

namespace {
class LauncherReturn : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            auto *w = static_cast<QWidget *>(watched);
            showInstead(window(QStringLiteral("TfrmAvvio")), w);
        }
        // Returning false lets the close go on, so the window still closes once the launcher has
        // been shown.
        return false;
    }
};
} // namespace

void returnToLauncherOnClose(QWidget *appWindow)
{
    // The filter is parented to the window, so it is destroyed along with the window.
    appWindow->installEventFilter(new LauncherReturn(appWindow));
}

void destroyWindows()
{
    for (auto &e : entries()) {
        delete e.instance.data();
        e.instance = nullptr;
    }
}

} // namespace brisvola
