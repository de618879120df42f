// One workstation of the two-workstations test: the program's archive window on a shared folder.
//   twoworkstations_program <folder> <window> <position> <note> <yes|no|cancel>
// Opens the window (ricette, menu, preventivi, prenotazioni, clienti) on the folder, shows the card
// at position, types the note, prints "ready" and waits for a line on standard input. Then it
// presses Salva, answering the question, should it come, as told, and prints "question yes" or
// "question no", then "written <the record's bytes in hex>" when the Salva stored the card, or
// "kept". Exit code 0 when all of that could be done, 1 otherwise.
#include "archive/RecordFile.h"
#include "core/WindowSet.h"

#include "ArchiveWindowCases.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDateTime>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

const QString changedElsewhere = QStringLiteral(
    "Questa scheda è stata modificata da un'altra postazione dopo che è stata aperta qui.\r\n\r\n"
    "Sì: salva le modifiche fatte qui al posto di quelle dell'altra postazione.\r\n"
    "No: mostra la scheda come è ora in archivio; le modifiche fatte qui non vengono salvate.\r\n"
    "Annulla: torna alla scheda senza salvare.");

void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int run(const QStringList &args)
{
    const archivecases::ArchiveCase *archive = archivecases::find(args.at(1));
    const qint64 position = args.at(2).toLongLong();
    const QHash<QString, brisvola::MessageAnswer> answers = {
        {QStringLiteral("yes"), brisvola::MessageAnswer::Yes},
        {QStringLiteral("no"), brisvola::MessageAnswer::No},
        {QStringLiteral("cancel"), brisvola::MessageAnswer::Cancel}};
    if (!archive || position < 1 || !answers.contains(args.at(4)))
        return 1;

    ProgramFolderAt folder(args.at(0));
    FixedClock clock(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
    MessageRecorder messages;
    ArchiveFrame *window = archivecases::open(*archive);
    if (!window || !window->archive()->showPosition(position) ||
        archivecases::positionText(window) != QString::number(position))
        return 1;
    archivecases::set(window, "txtNote", args.at(3));
    messages.clear();
    say("ready");

    std::string go;
    if (!std::getline(std::cin, go))
        return 1;
    messages.answerNext(answers.value(args.at(4)));
    if (!clickButton(window, "cmdSalva"))
        return 1;
    const bool saved = messages.texts().contains(QStringLiteral(
        "Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    const bool asked = !messages.shown.isEmpty() && messages.shown.first().text == changedElsewhere;
    say(asked ? "question yes" : "question no");
    say(saved ? "written " + window->archive()->session().readRecord().toHex() : "kept");
    brisvola::destroyWindows();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 5) {
        std::fputs("usage: twoworkstations_program <folder> <window> <position> <note> "
                   "<yes|no|cancel>\n",
                   stderr);
        return 2;
    }
    return run(args);
}
