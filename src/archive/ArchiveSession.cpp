/*
 * Links the screen's controls to one fixed-size record layout kept in a RecordFile archive.
 * m_shownBytes holds the record last shown, cleared or saved, so fields without a control travel
 * through unchanged. m_readRecord and m_readBeside hold what was read at the current position, so
 * save can tell whether another workstation changed it. The navigation commands read a position
 * and call show. newCard and duplicate rework the screen, and save runs defaults, checks, then an
 * append or an overwrite. Each ArchiveError is caught and turned into the command's configured
 * Failure message. Config holds the per-window rules and hooks the per-window extra steps.
 */
#include "archive/ArchiveSession.h"

#include "archive/ArchiveError.h"
#include "archive/RecordFile.h"

using brisvola::MessageAnswer;
using brisvola::MessageButtons;
using brisvola::MessageKind;

namespace {

const QString emptyArchiveMessage = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString insertedMessage = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString updatedMessage =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString changedElsewhereMessage = QStringLiteral(
    "Questa scheda è stata modificata da un'altra postazione dopo che è stata aperta qui.\r\n\r\n"
    "Sì: salva le modifiche fatte qui al posto di quelle dell'altra postazione.\r\n"
    "No: mostra la scheda come è ora in archivio; le modifiche fatte qui non vengono salvate.\r\n"
    "Annulla: torna alla scheda senza salvare.");
const QString duplicateRefusedMessage =
    QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                   "questa è stata inserita in archivio.");
const QString duplicatedMessage =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");

} // namespace

// The shown bytes start as a zero-filled record of the layout's size.
ArchiveSession::ArchiveSession(const RecordLayout &layout, Config config, Screen &screen)
    : m_layout(&layout), m_config(std::move(config)), m_screen(&screen),
      m_shownBytes(layout.recordSize(), '\0')
{
}

ArchiveSession::Check ArchiveSession::required(const QString &field, const QString &control,
                                               const QString &message)
{
    // The lambda captures the field name by value. The check passes when the field's trimmed text
    // is not empty, and on failure save focuses the named control.
    return Check{control,
                 [field](const ArchiveSession &s) { return !s.text(field).trimmed().isEmpty(); },
                 message};
}

QString ArchiveSession::flagText(bool ticked)
{
    return ticked ? QStringLiteral("Sì") : QStringLiteral("No");
}

bool ArchiveSession::flagFromText(const QString &text)
{
    // Only the exact text "Sì" counts as ticked; "No", "sì" or empty all give false.
    return text == QStringLiteral("Sì");
}

int ArchiveSession::fieldIndex(const QString &field) const
{
    // Field names are turned into Latin-1 to look them up in the layout; the index is returned as
    // the layout gives it.
    return m_layout->field(field.toLatin1().constData());
}

QString ArchiveSession::text(int field) const
{
    // A field with a control reads from the screen; any other field reads from the shown record's
    // bytes.
    if (m_screen->hasControl(field))
        return m_screen->text(field);
    return m_layout->rawText(m_shownBytes.constData(), field);
}

QString ArchiveSession::text(const QString &field) const
{
    return text(fieldIndex(field));
}

void ArchiveSession::setText(const QString &field, const QString &value)
{
    const int i = fieldIndex(field);
    if (m_screen->hasControl(i)) {
        m_screen->setText(i, value);
    } else {
        Record kept(*m_layout, m_shownBytes);
        kept.setText(i, value);
        m_shownBytes = kept.bytes();
    }
}

// save treats a position of 0 or less as a card not yet in the archive and appends it.
qint64 ArchiveSession::position() const
{
    return RecordFile::positionFromText(m_screen->positionText());
}

Record ArchiveSession::record() const
{
    // The record starts from the shown bytes, so fields without controls keep their values. Only
    // the controlled fields are overwritten.
    Record record(*m_layout, m_shownBytes);
    for (int i = 0; i < m_layout->fieldCount(); ++i) {
        if (!m_screen->hasControl(i))
            continue;
        QString value = m_screen->text(i);
        if (m_config.trimOnWrite)
            value = value.trimmed();
        record.setText(i, value);
    }
    // derive runs last, so it sees the screen's values after trimming.
    if (m_config.derive)
        m_config.derive(record);
    return record;
}

void ArchiveSession::show(const Record &record, qint64 position)
{
    const bool keepUnknownFlags = m_config.flagOnShow == FlagOnShow::KeepUnlessYesOrNo;
    for (int i = 0; i < m_layout->fieldCount(); ++i) {
        if (!m_screen->hasControl(i))
            continue;
        const QString value = record.text(i);
        // With KeepUnlessYesOrNo, a flag field whose stored value is neither "Sì" nor "No" (an
        // empty one, say) leaves its control showing what it showed before.
        if (keepUnknownFlags && value != flagText(true) && value != flagText(false) &&
            m_config.flagFields.contains(QLatin1StringView(m_layout->name(i))))
            continue;
        m_screen->setText(i, value);
    }
    // The show hook runs before the shown bytes and the read copy are updated. The shown hook runs
    // last, after the position text is set.
    if (hooks.show)
        hooks.show(record);
    m_shownBytes = record.bytes();
    // Remembering what was read here lets a later overwrite detect a change made elsewhere.
    remember(record.bytes(), position);
    m_screen->setPositionText(QString::number(position));
    if (hooks.shown)
        hooks.shown(position);
}

bool ArchiveSession::showPosition(qint64 position, Command command)
{
    try {
        const Record record = RecordFile(archivePath(), *m_layout).read(position);
        show(record, position);
        return true;
    } catch (const ArchiveError &) {
        // On a read error the screen keeps what it held; the caller gets false.
        failure(command);
        return false;
    }
}

void ArchiveSession::notice(MessageKind kind, const QString &text)
{
    // Notices always offer OK and Cancel, and the answer is ignored.
    m_screen->message(kind, text, MessageButtons::OkCancel);
}

void ArchiveSession::failure(Command command)
{
    const auto it = m_config.failures.find(command);
    // A command missing from the failure table uses a default-built Failure. The text is always
    // the archive access message.
    const Failure f = it == m_config.failures.end() ? Failure{} : it->second;
    m_screen->message(f.kind, brisvola::archiveAccessMessage, f.buttons);
}

// --- commands ------------------------------------------------------------------------------

void ArchiveSession::clear()
{
    for (int i = 0; i < m_layout->fieldCount(); ++i) {
        const QString name = QLatin1StringView(m_layout->name(i));
        // Fields listed in keptByNew keep their text across a new card.
        if (!m_screen->hasControl(i) || m_config.keptByNew.contains(name))
            continue;
        const bool flag = m_config.flagFields.contains(name);
        // Flags become "No"; other fields take their default, or an empty text when none is
        // listed.
        m_screen->setText(i, flag ? flagText(false) : m_config.defaults.value(name));
    }
    // Emptying the read copy and the position means the next save appends and compares with
    // nothing old.
    m_shownBytes.fill('\0');
    m_readRecord.clear();
    m_readBeside.clear();
    if (hooks.clear)
        hooks.clear();
    m_screen->setPositionText(QString());
}

QHash<QString, QString> ArchiveSession::putArchiveValues()
{
    QHash<QString, QString> replaced;
    if (!m_config.archiveValues)
        return replaced;
    const QHash<QString, QString> values = m_config.archiveValues();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // The old text is read before the new one is set, so the caller can put the screen back
        // with the returned values.
        replaced.insert(it.key(), text(it.key()));
        setText(it.key(), it.value());
    }
    return replaced;
}

void ArchiveSession::newCard()
{
    try {
        // When prepareNew refuses, the screen is left untouched, since clear() has not run yet.
        if (m_config.prepareNew && !m_config.prepareNew()) {
            failure(Command::New);
            return;
        }
        clear();
        putArchiveValues();
        if (m_config.newValues) {
            const std::optional<QHash<QString, QString>> values = m_config.newValues();
            // A refusal here comes after clear(), so the screen stays cleared but without the new
            // values.
            if (!values) {
                failure(Command::New);
                return;
            }
            for (auto it = values->cbegin(); it != values->cend(); ++it)
                setText(it.key(), it.value());
        }
    } catch (const ArchiveError &) {
        failure(Command::New);
        return;
    }
    m_screen->focus(m_config.firstControl);
}

void ArchiveSession::duplicate()
{
    // A card with no position was never stored, so it cannot be duplicated.
    if (m_screen->positionText().trimmed().isEmpty()) {
        notice(MessageKind::Warning, duplicateRefusedMessage);
        return;
    }
    QHash<QString, QString> values;
    try {
        if (m_config.duplicateValues) {
            const std::optional<QHash<QString, QString>> asked = m_config.duplicateValues();
            if (!asked) {
                failure(Command::Duplicate);
                return;
            }
            values = *asked;
        }
        // BeforeCopy opens the archive before the screen changes, so a failure leaves the original
        // card as it was.
        if (m_config.duplicateOpensArchive == Config::ArchiveCheck::BeforeCopy)
            static_cast<void>(RecordFile(archivePath(), *m_layout).count());
    } catch (const ArchiveError &) {
        failure(Command::Duplicate);
        return;
    }
    // Attachment fields are emptied first. A field also named by duplicateValues ends up with the
    // asked value.
    for (const QString &f : m_config.attachmentFields)
        setText(f, QString());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setText(it.key(), it.value());
    if (m_config.duplicateClearsFlags)
        for (const QString &f : m_config.flagFields)
            setText(f, flagText(false));
    m_screen->setPositionText(QString());
    // The copy is a new card: nothing of it was read from the archive.
    m_readRecord.clear();
    m_readBeside.clear();
    if (hooks.duplicate)
        hooks.duplicate();
    // AfterCopy checks the archive once the copy is on screen. A failure leaves the copy there,
    // without the focus move or the notice.
    if (m_config.duplicateOpensArchive == Config::ArchiveCheck::AfterCopy) {
        try {
            static_cast<void>(RecordFile(archivePath(), *m_layout).count());
        } catch (const ArchiveError &) {
            failure(Command::Duplicate);
            return;
        }
    }
    m_screen->focus(m_config.firstControl);
    notice(MessageKind::Information, duplicatedMessage);
}

bool ArchiveSession::save()
{
    qint64 p = 0;
    bool appended = false;
    // An overwrite writes what lies beside the record under the archive's lock, with the record.
    bool besideWritten = false;
    bool besideFailed = false;
    Record stored(*m_layout);
    // replaced holds the screen's texts from before the archive values were put in. Every path
    // that does not save, except a failing check, puts them back.
    QHash<QString, QString> replaced;
    try {
        if (hooks.beforeSave)
            hooks.beforeSave();
        replaced = putArchiveValues();
        for (auto it = m_config.saveDefaults.cbegin(); it != m_config.saveDefaults.cend(); ++it)
            if (text(it.key()).trimmed().isEmpty())
                setText(it.key(), it.value());
        // Checks run in order, and the first failing one stops the save and focuses its control.
        for (const Check &c : m_config.checks) {
            if (c.passes(*this))
                continue;
            m_screen->message(c.kind, c.describe ? c.describe(*this) : c.message, c.buttons);
            m_screen->focus(c.control);
            return false;
        }
        if (hooks.check && !hooks.check())
            return false;
        stored = record();
        RecordFile file(archivePath(), *m_layout);
        // The position is read after the checks and the beside hook, so those steps see the card
        // as it stood.
        p = position();
        if (p > 0) {
            switch (overwrite(file, p, stored, besideFailed)) {
            case Overwrite::Written:
                besideWritten = true;
                break;
            case Overwrite::ShowStored:
                for (auto it = replaced.cbegin(); it != replaced.cend(); ++it)
                    setText(it.key(), it.value());
                showPosition(p, Command::Save);
                return false;
            case Overwrite::Kept:
                for (auto it = replaced.cbegin(); it != replaced.cend(); ++it)
                    setText(it.key(), it.value());
                return false;
            }
        } else {
            // A card with no position is appended; the returned position and appended choose the
            // message shown below.
            p = file.append(stored);
            appended = true;
        }
    } catch (const ArchiveError &) {
        // The screen keeps what it held, the archive's own values included.
        for (auto it = replaced.cbegin(); it != replaced.cend(); ++it)
            setText(it.key(), it.value());
        failure(Command::Save);
        return false;
    }
    m_shownBytes = stored.bytes();
    // With showStored the controls show the stored record, for example the trimmed and derived
    // texts, rather than what was typed.
    if (m_config.showStored)
        for (int i = 0; i < m_layout->fieldCount(); ++i)
            if (m_screen->hasControl(i))
                m_screen->setText(i, stored.text(i));
    m_screen->setPositionText(QString::number(p));
    // For an overwrite the hook already ran under the archive's lock. Here it runs only after an
    // append, with the new position.
    if (hooks.besideRecord && !besideWritten) {
        try {
            hooks.besideRecord(p);
        } catch (const ArchiveError &) {
            besideFailed = true;
        }
    }
    // The record is already in the archive, so it is remembered for the next comparison. The
    // stored hook and the success message are skipped and false is returned.
    if (besideFailed) {
        remember(stored.bytes(), p);
        failure(Command::Save);
        return false;
    }
    if (hooks.stored)
        hooks.stored(p);
    remember(stored.bytes(), p);
    const QString inserted =
        m_config.insertedMessage.isEmpty() ? insertedMessage : m_config.insertedMessage;
    notice(MessageKind::Information, appended ? inserted : updatedMessage);
    return true;
}

void ArchiveSession::remember(const QByteArray &record, qint64 position)
{
    m_readRecord = record;
    // Without a besideRead hook the beside copy is empty, and the overwrite check then compares
    // only the record.
    m_readBeside = hooks.besideRead ? hooks.besideRead(position) : QByteArray();
}

ArchiveSession::Overwrite ArchiveSession::overwrite(RecordFile &file, qint64 p,
                                                    const Record &stored, bool &besideFailed)
{
    // What lies beside the record is written once the record is, before the archive's lock is
    // let go: another workstation comparing both never finds the new record beside the old
    // entries. A failure there leaves the record written.
    const auto writeBeside = [&] {
        if (!hooks.besideRecord)
            return;
        try {
            hooks.besideRecord(p);
        } catch (const ArchiveError &) {
            besideFailed = true;
        }
    };
    // A predicate that accepts whatever the file holds, for writes that do not compare.
    const auto always = [](const QByteArray &) { return true; };
    // A record never read here (a position set by hand) is written as it always was.
    if (m_readRecord.isEmpty()) {
        file.writeIfUnchanged(p, stored, always, writeBeside);
        return Overwrite::Written;
    }
    // The write happens only when the file still holds the bytes read here and, with a besideRead
    // hook, the beside data is also unchanged.
    const bool written = file.writeIfUnchanged(
        p, stored,
        [&](const QByteArray &now) {
            return now == m_readRecord &&
                   (!hooks.besideRead || hooks.besideRead(p) == m_readBeside);
        },
        writeBeside);
    if (written)
        return Overwrite::Written;
    // Yes forces the write; No reloads the stored record; Cancel or any other answer keeps the
    // screen unsaved.
    switch (m_screen->message(MessageKind::Warning, changedElsewhereMessage,
                              MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        file.writeIfUnchanged(p, stored, always, writeBeside);
        return Overwrite::Written;
    case MessageAnswer::No:
        return Overwrite::ShowStored;
    default:
        return Overwrite::Kept;
    }
}

void ArchiveSession::first()
{
    try {
        RecordFile file(archivePath(), *m_layout);
        if (file.count() == 0) {
            notice(MessageKind::Information, emptyArchiveMessage);
            return;
        }
        // Positions are one-based, so the first record is at 1.
        show(file.read(1), 1);
    } catch (const ArchiveError &) {
        failure(Command::First);
    }
}

void ArchiveSession::last()
{
    try {
        RecordFile file(archivePath(), *m_layout);
        const qint64 n = file.count();
        if (n == 0) {
            notice(MessageKind::Information, emptyArchiveMessage);
            return;
        }
        // The last record's position equals the count.
        show(file.read(n), n);
    } catch (const ArchiveError &) {
        failure(Command::Last);
    }
}

void ArchiveSession::next()
{
    try {
        RecordFile file(archivePath(), *m_layout);
        const qint64 p = position();
        const qint64 n = file.count();
        if (n == 0) {
            m_screen->setPositionText(QString());
            notice(MessageKind::Information, emptyArchiveMessage);
            return;
        }
        // At or past the last record, nothing happens. From a new card, where the position is 0,
        // the first record is shown.
        if (p < n)
            show(file.read(p + 1), p + 1);
    } catch (const ArchiveError &) {
        failure(Command::Next);
    }
}

void ArchiveSession::previous()
{
    // At the first record nothing is read; the text is compared as it stands, without parsing.
    if (m_screen->positionText() == QLatin1String("1"))
        return;
    try {
        RecordFile file(archivePath(), *m_layout);
        const qint64 p = position();
        const qint64 n = file.count();
        if (n == 0) {
            notice(MessageKind::Information, emptyArchiveMessage);
            return;
        }
        // Going back from 5 gives 4; from a new card (position 0) the first record is shown.
        const qint64 target = p == 0 ? 1 : p - 1;
        show(file.read(target), target);
    } catch (const ArchiveError &) {
        failure(Command::Previous);
    }
}
