/*
 * Exercises the window that manages the documents attached to a record: creating, linking,
 * unlinking, deleting and opening them, against a test database and real files. The client stands
 * in for the user and the desktop: it queues answers and picked documents, and it collects the
 * messages and the paths handed over for opening. A test makes a source file, gets a window for a
 * partner, calls the window's methods and then compares the window's list with what the database
 * holds. Refusals are checked from both sides, by the message and by the unchanged Counts. Several
 * tests also make sure that no transaction is left open or no temporary file is left behind.
 */
#include "support/AttachmentsFixture.h"
#include "system/core/runtime/SYS_Global.h"
#include "support/ModalWindow.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/forms/SYS_SpravaDokumentovNovy.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Unlinking and deleting share this text, as both work on the marked row.
const QString sNieJeOznacena = QStringLiteral("Nie je označená ani jedna príloha !");

// Builds repeatable content in which a lost or misplaced piece shows. The first term alone would
// repeat every 256 bytes; the second shifts the pattern by one after each 4099 bytes, so byte 4099
// is 94 instead of 93. Zero bytes and bytes above 127 occur too, so treating the content as text
// would damage it.
QByteArray Obsah(int nBytes) {
  QByteArray a(nBytes, Qt::Uninitialized);
  for (int i = 0; i < nBytes; ++i)
    a[i] = char((i * 31 + i / 4099) & 0xff);
  return a;
}

// Gives an empty array for a file that cannot be opened as well as for an empty one, so it proves
// something only when compared with content that is not empty.
QByteArray Precitaj(const QString& sPath) {
  QFile f(sPath);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows of the window's list: "db|popis|cesta|poznamka" each.
QStringList Zoznam(const TSYS_SpravaDokumentov& w) {
  QStringList a;
  // Column 0 is left out. An empty note still leaves its separator, so such a row ends with a bar.
  for (int i = 0; i < w.tblPrilohy.RecordCount(); ++i)
    a << QStringList{w.tblPrilohy.RowText(i, 1), w.tblPrilohy.RowText(i, 2), w.tblPrilohy.RowText(i, 3),
                     w.tblPrilohy.RowText(i, 4)}
             .join(QLatin1Char('|'));
  return a;
}

// Looks the document up by its description in the database itself, not through the window under
// test. The description has to be unique within the test.
int Dokument(TAttachmentsClient& c, const QString& sPopis) {
  return c.session.owner
      .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.dokumenty WHERE popis = :p"), {{QStringLiteral("p"), sPopis}})
      .toInt();
}

} // namespace

TEST(SYS_SpravaDokumentov, InitShowsTheRecordAndAnEmptyList) {
  TAttachmentsClient c;
  const auto w = c.Window(c.Partner(2));
  EXPECT_EQ(w->lblCislo->text(), QStringLiteral("P00002"));
  EXPECT_EQ(w->lblTyp->text(), QStringLiteral("Vzoroví partneri"));
  EXPECT_TRUE(w->tblPrilohy.IsEmpty());
  // Nothing to unlink or delete in an empty list.
  w->btnOdpExistClick();
  w->btnVymazPrilohuClick();
  EXPECT_EQ(c.Messages(), (QStringList{sNieJeOznacena, sNieJeOznacena}));

  // An unknown record makes Init return false, with a message that repeats the number.
  TSYS_SpravaDokumentov missing;
  EXPECT_FALSE(missing.Init(999999));
  EXPECT_EQ(c.LastMessage(), QStringLiteral("Záznam č. 999999 neexistuje !"));
}

// The content goes into the database in whole; the source may then go, and every
// open writes a fresh temporary copy that nobody may execute.
TEST(SYS_SpravaDokumentov, StoredDocumentOpensFromATemporaryCopyAfterItsSourceIsGone) {
  TAttachmentsClient c(QStringLiteral("1"));
  const QByteArray aObsah = Obsah(2 * 1048576 + 12345); // three blocks of the copy
  const QString sZdroj = c.Source(QStringLiteral("Zmluva č. 7.pdf"), aObsah);
  const auto w = c.Window(c.Partner(1));
  // The third argument chooses the storage: true copies the content into the column subor and
  // marks the row A, false keeps just the path and marks it N.
  ASSERT_TRUE(w->VytvorPrilohu(QStringLiteral("Zmluva"), sZdroj, true, QStringLiteral("podpísaná")))
      << c.Messages().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Zoznam(*w), QStringList{QStringLiteral("A|Zmluva|") + sZdroj + QStringLiteral("|podpísaná")});
  const int nDok = Dokument(c, QStringLiteral("Zmluva"));
  // Read straight from the table, so all 2109497 bytes are compared without help from the window.
  EXPECT_EQ(c.session.owner.Value(QStringLiteral("SELECT subor FROM ksz.dokumenty WHERE cislo_subjektu = :d"),
                                  {{QStringLiteral("d"), nDok}})
                .toByteArray(),
            aObsah);
  // The document also gets a row in the common register, in a folder of class 55. The highest
  // number is the document just created.
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT z.trieda FROM ksz.subjekty s JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                                   "WHERE s.cislo_subjektu = (SELECT max(cislo_subjektu) FROM ksz.dokumenty)"))
                .toInt(),
            55);
  // From here on the content can come from nowhere but the database.
  ASSERT_TRUE(QFile::remove(sZdroj));

  w->GridDblClick();
  w->GridDblClick();
  EXPECT_EQ(c.Messages(), QStringList());
  ASSERT_EQ(c.aOpened.size(), 2);
  EXPECT_NE(c.aOpened[0], c.aOpened[1]);
  // The copy keeps the name and the suffix of the source and puts 32 hexadecimal digits between
  // them, which is what lets two opens of one document have different names.
  const QRegularExpression meno(QStringLiteral("^Zmluva č\\. 7_[0-9A-F]{32}\\.pdf$"));
  for (const QString& sOpened : c.aOpened) {
    const QFileInfo info(sOpened);
    // The copies lie directly in the client's temporary folder, not in a folder below it.
    EXPECT_EQ(info.absolutePath(), QFileInfo(c.temp.path()).absoluteFilePath());
    EXPECT_TRUE(meno.match(info.fileName()).hasMatch()) << info.fileName().toStdString();
    EXPECT_EQ(Precitaj(sOpened), aObsah);
    EXPECT_FALSE(info.permissions() & (QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther));
    // Other users of the machine can neither read nor change the copy.
    EXPECT_FALSE(info.permissions() & (QFile::ReadOther | QFile::WriteOther));
  }
}

// A path document opens its file where it is, and says so when it is gone.
TEST(SYS_SpravaDokumentov, PathDocumentOpensItsSourceOrReportsItMissing) {
  TAttachmentsClient c;
  const QString sZdroj = c.Source(QStringLiteral("faktura.xlsx"), "PK\x03\x04 tabulka");
  const auto w = c.Window(c.Partner(1));
  ASSERT_TRUE(w->VytvorPrilohu(QStringLiteral("faktura.xlsx"), sZdroj, false, QString()));
  // The two facts are joined into one text: N for a path document, and true because no content was
  // stored.
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT db || '/' || (subor IS NULL) FROM ksz.dokumenty")).toString(),
            QStringLiteral("N/true"));
  w->GridDblClick();
  EXPECT_EQ(c.aOpened, QStringList{sZdroj});
  ASSERT_TRUE(QFile::remove(sZdroj));
  w->GridDblClick();
  // Still the one open from before the file was removed; the second attempt ended with the
  // message.
  EXPECT_EQ(c.aOpened.size(), 1);
  EXPECT_EQ(c.LastMessage(), QStringLiteral("Súbor \"") + sZdroj + QStringLiteral("\" neexistuje !"));
  EXPECT_TRUE(c.TempFiles().isEmpty());
}

// Programs, scripts and launchers are never opened, neither from their place nor
// from the database, and no copy of them is written.
TEST(SYS_SpravaDokumentov, ExecutablesAndScriptsAreRefused) {
  struct TCase {
    const char* sMeno;
    QByteArray aObsah;
    bool bDB;
    bool bSpustitelny; // the source file has the execute bits
  };
  // Each sign is enough by itself: the suffix, the first bytes behind a harmless name, as in
  // poznamky.txt and faktura.pdf, or the execute permission of the source. The ELF literal is
  // split because the E would otherwise be read as another digit of the hexadecimal escape.
  const TCase aCases[] = {
      {"instalacia.sh", "echo ahoj\n", true, false},
      {"instalacia.sh", "echo ahoj\n", false, false},
      {"program.exe", "MZ\x90\x00 program", true, false},
      {"spustit.desktop", "[Desktop Entry]\nExec=rm -rf ~\n", true, false},
      {"spustit.desktop", "[Desktop Entry]\nExec=rm -rf ~\n", false, false},
      {"poznamky.txt", "#!/bin/sh\nrm -rf ~\n", true, false},
      {"faktura.pdf", "\x7f" "ELF\x02\x01\x01", true, false},
      {"zmluva.pdf", "%PDF-1.4 zmluva", false, true},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(std::string(k.sMeno) + (k.bDB ? " in the database" : " by path"));
    TAttachmentsClient c;
    const QString sZdroj = c.Source(QString::fromUtf8(k.sMeno), k.aObsah);
    if (k.bSpustitelny) {
      // Adds the execute bits to the permissions the file already has, so it stays readable.
      ASSERT_TRUE(QFile::setPermissions(sZdroj, QFile::permissions(sZdroj) | QFile::ExeOwner | QFile::ExeUser));
    }
    const auto w = c.Window(c.Partner(1));
    // Attaching such a file is allowed; the refusal comes when it is opened.
    ASSERT_TRUE(w->VytvorPrilohu(QString::fromUtf8(k.sMeno), sZdroj, k.bDB, QString())) << c.LastMessage().toStdString();
    w->GridDblClick();
    EXPECT_TRUE(c.aOpened.isEmpty()) << c.aOpened.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(c.TempFiles().isEmpty()) << c.TempFiles().join(QLatin1Char(' ')).toStdString();
    // The message names a stored document by its file name and a path document by its full path.
    EXPECT_EQ(c.LastMessage(), QStringLiteral("Súbor \"") + (k.bDB ? QString::fromUtf8(k.sMeno) : sZdroj) +
                                   QStringLiteral("\" je program alebo skript, z bezpečnostných dôvodov sa neotvorí !"));
  }
}

// A document is linked to a record at most once; cancelling the picker changes nothing.
TEST(SYS_SpravaDokumentov, LinkingTheSameDocumentTwiceGivesOneLink) {
  TAttachmentsClient c;
  const QString sZdroj = c.Source(QStringLiteral("vypis.pdf"), "%PDF vypis");
  const int nP1 = c.Partner(1), nP2 = c.Partner(2);
  // This window lasts for this statement only; what the test needs from it is the link to the
  // first partner.
  ASSERT_TRUE(c.Window(nP1)->VytvorPrilohu(QStringLiteral("Výpis"), sZdroj, false, QString()));
  const int nDok = Dokument(c, QStringLiteral("Výpis"));
  const auto w = c.Window(nP2);
  // Each click on the link button takes one pick. Two are queued for three clicks, so the third
  // meets a cancelled picker.
  c.aPicks = {nDok, nDok};
  w->btnPripExistClick();
  w->btnPripExistClick();
  w->btnPripExistClick(); // cancelled
  EXPECT_EQ(c.Messages(), QStringList());
  EXPECT_EQ(Zoznam(*w), QStringList{QStringLiteral("N|Výpis|") + sZdroj + QLatin1Char('|')});
  // The last number counts the links: one document linked to two partners gives 1/1/2, and the
  // repeated pick added nothing.
  EXPECT_EQ(c.Counts(), QStringLiteral("1/1/2"));
  // The table's key holds it too, whoever writes.
  EXPECT_THROW(c.session.owner.Exec(QStringLiteral("INSERT INTO ksz.dokumenty_pripojene (dokument_cs, doklad_cs) "
                                                   "VALUES (:d, :cs)"),
                                    {{QStringLiteral("d"), nDok}, {QStringLiteral("cs"), nP2}}),
               EKolmar);
}

// Unlinking keeps the document; a document another record links cannot be deleted;
// the last record's delete takes the document, its register row and its links.
TEST(SYS_SpravaDokumentov, UnlinkKeepsTheDocumentAndDeleteRemovesItWhenNoOtherRecordLinksIt) {
  TAttachmentsClient c;
  const QString sZdroj = c.Source(QStringLiteral("zmluva.odt"), "zmluva");
  const int nP1 = c.Partner(1), nP2 = c.Partner(2);
  const auto w1 = c.Window(nP1);
  ASSERT_TRUE(w1->VytvorPrilohu(QStringLiteral("Zmluva"), sZdroj, false, QString()));
  const int nDok = Dokument(c, QStringLiteral("Zmluva"));
  const auto w2 = c.Window(nP2);
  c.aPicks = {nDok};
  w2->btnPripExistClick();
  ASSERT_EQ(c.Counts(), QStringLiteral("1/1/2"));

  // Expect is given a part of the question; the full text is compared afterwards. value(0) yields
  // an empty text if nothing was asked, so the comparison fails instead of reading past the end.
  c.session.prompter.Expect(QStringLiteral("odpojiť a vymazať"), TAnswer::Yes);
  w1->btnVymazPrilohuClick();
  EXPECT_EQ(c.session.prompter.aQuestions.value(0),
            QStringLiteral("Skutočne chcete odpojiť a vymazať prílohu \"Zmluva\" záznamu č. \"P00001\" ?"));
  EXPECT_EQ(c.LastMessage(), QStringLiteral("Prílohu nie je možné vymazať, nakoľko je pripojená aj k záznamu č. "
                                            "\"P00002\" (typ \"Vzoroví partneri\") !"));
  // The answer was Yes, yet the link of the first partner stays as well: the refusal covers the
  // unlinking and the deletion together.
  EXPECT_EQ(c.Counts(), QStringLiteral("1/1/2"));

  c.session.prompter.Expect(QStringLiteral("odpojiť prílohu"), TAnswer::No);
  w1->btnOdpExistClick();
  EXPECT_EQ(c.Counts(), QStringLiteral("1/1/2"));
  c.session.prompter.Expect(QStringLiteral("odpojiť prílohu"), TAnswer::Yes);
  w1->btnOdpExistClick();
  EXPECT_EQ(c.session.prompter.aQuestions.last(),
            QStringLiteral("Skutočne chcete odpojiť prílohu \"Zmluva\" od záznamu č. \"P00001\" ?"));
  EXPECT_TRUE(w1->tblPrilohy.IsEmpty());
  EXPECT_EQ(c.Counts(), QStringLiteral("1/1/1"));
  // Loads the second window's list again, to see that unlinking from the first partner left the
  // other link alone.
  w2->Init(nP2);
  EXPECT_EQ(w2->tblPrilohy.RecordCount(), 1);

  // Drops the earlier refusal, so that the empty list of messages below speaks for this deletion
  // alone.
  c.session.prompter.aMessages.clear();
  c.session.prompter.Expect(QStringLiteral("odpojiť a vymazať"), TAnswer::Yes);
  w2->btnVymazPrilohuClick();
  EXPECT_EQ(c.Messages(), QStringList());
  EXPECT_TRUE(w2->tblPrilohy.IsEmpty());
  EXPECT_EQ(c.Counts(), QStringLiteral("0/0/0"));
  EXPECT_TRUE(QFileInfo::exists(sZdroj)) << "the user's own file stays";
}

// A deletion that fails after the link went gives the link back: one transaction.
TEST(SYS_SpravaDokumentov, FailedDeleteLeavesLinkDocumentAndRegisterRow) {
  TAttachmentsClient c;
  const int nP1 = c.Partner(1);
  const auto w = c.Window(nP1);
  ASSERT_TRUE(w->VytvorPrilohu(QStringLiteral("Zmluva"), c.Source(QStringLiteral("z.txt"), "z"), false, QString()));
  // The trigger makes the server refuse the delete of the document row itself. The link and the
  // register row can then be there afterwards only if the whole deletion was rolled back.
  c.session.AsOwner(QStringLiteral(
      "CREATE FUNCTION ksz.test_zamietni() RETURNS trigger LANGUAGE plpgsql AS "
      "$$BEGIN RAISE EXCEPTION 'dokument je archivovaný'; END$$;"
      "CREATE TRIGGER test_zamietni BEFORE DELETE ON ksz.dokumenty FOR EACH ROW EXECUTE FUNCTION ksz.test_zamietni()"));
  c.session.prompter.Expect(QStringLiteral("odpojiť a vymazať"), TAnswer::Yes);
  w->btnVymazPrilohuClick();
  // The user gets the window's general message, not the text raised by the trigger.
  EXPECT_EQ(c.LastMessage(), QStringLiteral("Vymazanie prílohy nebolo úspešné !"));
  EXPECT_EQ(c.Counts(), QStringLiteral("1/1/1"));
  EXPECT_EQ(w->tblPrilohy.RecordCount(), 1);
  // The failed deletion must also close its transaction; one left open would take in whatever the
  // connection does next.
  EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
}

// A file that is missing, no regular file, cannot be read or does not fit into the
// column leaves nothing behind.
TEST(SYS_SpravaDokumentov, UnusableFileSavesNothing) {
  struct TCase {
    const char* sWhat;
    bool bDB;
    // A function rather than a path, because the file has to be made in the folders of the client
    // that each case creates for itself.
    std::function<QString(TAttachmentsClient&)> fSubor;
    QString sSprava; // the start of the message that names the file
  };
  // The kind of file has to be settled before it is opened: opening a fifo for reading waits for a
  // writer, and /dev/zero never ends. /proc/self/mem passes as a regular file and can be opened,
  // but reading it from the start fails, which brings the case to the reading error.
  const TCase aCases[] = {
      {"missing", true, [](TAttachmentsClient& c) { return c.sources.filePath(QStringLiteral("nie.pdf")); },
       QStringLiteral("\" neexistuje !")},
      {"missing path document", false,
       [](TAttachmentsClient& c) { return c.sources.filePath(QStringLiteral("nie.pdf")); },
       QStringLiteral("\" neexistuje !")},
      {"folder", true, [](TAttachmentsClient& c) { return c.SourceFolder(QStringLiteral("zlozka.pdf")); },
       QStringLiteral("\" nie je obyčajný súbor !")},
      {"folder path document", false,
       [](TAttachmentsClient& c) { return c.SourceFolder(QStringLiteral("zlozka.pdf")); },
       QStringLiteral("\" nie je obyčajný súbor !")},
      {"fifo", true, [](TAttachmentsClient& c) { return c.SourceFifo(QStringLiteral("rura.pdf")); },
       QStringLiteral("\" nie je obyčajný súbor !")},
      {"fifo path document", false,
       [](TAttachmentsClient& c) { return c.SourceFifo(QStringLiteral("rura.pdf")); },
       QStringLiteral("\" nie je obyčajný súbor !")},
      {"device", true, [](TAttachmentsClient&) { return QStringLiteral("/dev/zero"); },
       QStringLiteral("\" nie je obyčajný súbor !")},
      {"unreadable", true, [](TAttachmentsClient&) { return QStringLiteral("/proc/self/mem"); },
       QStringLiteral("\" sa nedá prečítať: ")},
      {"too large", true,
       [](TAttachmentsClient& c) {
         const QString s = c.Source(QStringLiteral("velky.iso"), "x");
         QFile f(s);
         // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
         // function that returns one. The size is 1024 * 1024 * 1024 bytes, and a file of exactly
         // this size is already refused.
         EXPECT_TRUE(f.resize(1073741824)); // sparse: no disk is used
         return s;
       },
       QStringLiteral("\" je väčší ako 1 GB, do databázy ho nie je možné uložiť !")},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.sWhat);
    TAttachmentsClient c;
    const QString sSubor = k.fSubor(c);
    const auto w = c.Window(c.Partner(1));
    EXPECT_FALSE(w->VytvorPrilohu(QStringLiteral("Príloha"), sSubor, k.bDB, QString()));
    EXPECT_EQ(c.Counts(), QStringLiteral("0/0/0"));
    EXPECT_TRUE(w->tblPrilohy.IsEmpty());
    // More than one message may come, so they are joined and the one naming the file is searched
    // for among them.
    const QString sVsetko = c.Messages().join(QStringLiteral(" | "));
    EXPECT_TRUE(sVsetko.contains(QStringLiteral("Súbor \"") + sSubor + k.sSprava)) << sVsetko.toStdString();
    EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
  }
}

// A read-only session changes no attachment, whichever way it tries; it still opens them.
TEST(SYS_SpravaDokumentov, ReadOnlySessionChangesNothing) {
  TAttachmentsClient c;
  const QString sZdroj = c.Source(QStringLiteral("zmluva.odt"), "zmluva");
  const int nP1 = c.Partner(1);
  ASSERT_TRUE(c.Window(nP1)->VytvorPrilohu(QStringLiteral("Zmluva"), sZdroj, false, QString()));
  const int nDok = Dokument(c, QStringLiteral("Zmluva"));
  // Set after the document was attached, because attaching is refused from here on.
  SYS_Global->bReadOnly = true;
  // The flag is global and would reach the tests that follow. The destructor clears it even when
  // an assertion leaves the test early.
  struct TReset {
    ~TReset() { SYS_Global->bReadOnly = false; }
  } reset;
  TSYS_SpravaDokumentov w;
  ASSERT_TRUE(w.Init(nP1));
  for (QPushButton* p : {w.btnPripExist, w.btnOdpExist, w.btnVytvorPrilohu, w.btnVymazPrilohu})
    EXPECT_FALSE(p->isEnabled()) << p->text().toStdString();
  c.session.prompter.aMessages.clear();
  // A valid pick is ready, so linking cannot fail merely for want of a document.
  c.aPicks = {nDok};
  // The methods are called directly, past the disabled buttons, so each has to check the right
  // itself. The last call also goes past the dialog.
  const std::function<void()> aZmeny[] = {
      [&] { w.btnPripExistClick(); },
      [&] { w.btnOdpExistClick(); },
      [&] { w.btnVymazPrilohuClick(); },
      [&] { w.btnVytvorPrilohuClick(); },
      [&] { w.VytvorPrilohu(QStringLiteral("Nová"), sZdroj, true, QString()); },
  };
  for (const auto& f : aZmeny)
    f();
  // Five attempts give five equal messages, so each was refused for the missing right and none for
  // another reason.
  EXPECT_EQ(c.Messages(), QStringList(5, QStringLiteral("Nemáte právo na zmenu príloh záznamu !")));
  EXPECT_EQ(c.Counts(), QStringLiteral("1/1/1"));
  // Opening changes nothing, so it works in a read-only session too.
  w.GridDblClick();
  EXPECT_EQ(c.aOpened, QStringList{sZdroj});
}

// The new-attachment dialog: its check box follows the setting, OK creates and links
// the document, cancel changes nothing.
TEST(SYS_SpravaDokumentov, NewAttachmentDialog) {
  for (const char* sNastavenie : {"0", "1"}) {
    SCOPED_TRACE(sNastavenie);
    TAttachmentsClient c(QString::fromLatin1(sNastavenie));
    const QString sZdroj = c.Source(QStringLiteral("priznanie.xml"), "<dp/>");
    const auto w = c.Window(c.Partner(3));
    // Has to be arranged before the click, which does not return until the dialog is closed.
    OnModalWindow([](QWidget* p) { static_cast<QDialog*>(p)->reject(); });
    w->btnVytvorPrilohuClick();
    EXPECT_EQ(c.Counts(), QStringLiteral("0/0/0"));

    // Copied out inside the callback, as the check box is read before OK ends the dialog.
    bool bZaskrtnute = false;
    OnModalWindow([&](QWidget* p) {
      auto* pDialog = qobject_cast<TSYS_SpravaDokumentovNovy*>(p);
      ASSERT_NE(pDialog, nullptr);
      bZaskrtnute = pDialog->chkDB->isChecked();
      // Gives the dialog its file without a file picker. The test enters no description, yet the
      // row is called priznanie.xml, so the file name serves as one.
      pDialog->NastavSubor(sZdroj);
      pDialog->edtPoznamka->setText(QStringLiteral("za rok 2026"));
      pDialog->btnOK->click();
    });
    w->btnVytvorPrilohuClick();
    // Compares the text through QByteArray; a plain == on two char pointers would compare
    // addresses.
    EXPECT_EQ(bZaskrtnute, QByteArray(sNastavenie) == "1");
    // The check box decides the storage: setting 1 gives a row marked A, setting 0 one marked N,
    // with the same path and note in both.
    EXPECT_EQ(Zoznam(*w), QStringList{(bZaskrtnute ? QStringLiteral("A") : QStringLiteral("N")) +
                                      QStringLiteral("|priznanie.xml|") + sZdroj + QStringLiteral("|za rok 2026")});
    EXPECT_EQ(c.Counts(), QStringLiteral("1/1/1"));
    EXPECT_EQ(c.Messages(), QStringList());
  }
}
