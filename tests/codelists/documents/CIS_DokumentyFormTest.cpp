/*
 * Exercises documents of class 55 in folder 57 through their form, their overview, the function
 * that stores them afterwards and the menu tree. The tests that save create a TAttachmentsClient
 * first; it supplies the source files, the owner's database session, the scripted dialog answers
 * and the collected messages. Uloz then saves a document and its number leads to the rest:
 * reopening it by FRetrieve, deleting it or marking it for the function. The field "db" decides
 * what a save keeps: "A" puts the file's content into the column subor, "N" leaves only the path.
 * Results are read from the form's controls as well as straight from ksz.dokumenty.
 */
#include "codelists/documents/CIS_DokumentyForm.h"
#include "codelists/documents/CIS_DokumentyPrehlad.h"
#include "support/AttachmentsFixture.h"
#include "support/OverviewWindow.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QCheckBox>
#include <QFile>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidgetItemIterator>

namespace {

QString Hodnota(const TSYS_SubjektForm& f, const char* sField) {
  return f.Hlavicka.FieldByName(QString::fromLatin1(sField)).AsString();
}
// Writes into the record, not into the control showing it, so the form need not be visible. The
// callers make the record writable first, by FReset for a new document or by Hlavicka.Edit() for a
// retrieved one.
void Nastav(TSYS_SubjektForm& f, const char* sField, const QString& sValue) {
  f.Hlavicka.FieldByName(QString::fromLatin1(sField)).SetAsString(sValue);
}

// The reference points into the form that p owns, so it must not be used after p is reset or goes
// out of scope.
TCIS_DokumentyForm& Dokumenty(std::unique_ptr<TSYS_SubjektForm>& p) {
  auto* pForm = dynamic_cast<TCIS_DokumentyForm*>(p.get());
  EXPECT_NE(pForm, nullptr);
  return *pForm;
}

// A new document of folder 57 saved through the form; its record number, 0 when refused.
int Uloz(const QString& sCesta, const QString& sDb, const QString& sRok = {}) {
  // The checks here are EXPECT and not ASSERT, because a fatal GoogleTest assertion may stand only
  // in a function returning void. The caller therefore has to test the returned number itself.
  std::unique_ptr<TSYS_SubjektForm> p;
  EXPECT_TRUE(CreateTriedaForm(55, p));
  EXPECT_TRUE(p->FReset(57, sRok));
  Nastav(*p, "popis", QStringLiteral("Dokument ") + sDb);
  Nastav(*p, "cesta", sCesta);
  Nastav(*p, "db", sDb);
  // The number is read only after a successful save. The same sRok goes to FReset and to FUpdate,
  // so the record is prepared and saved for one year; left empty, neither call is given a
  // particular year.
  return p->FUpdate(true, sRok) ? p->nCislo_subjektu : 0;
}

// "cesta readonly, db readonly, browse enabled, save enabled" as the form shows them.
QString Ovladanie(TCIS_DokumentyForm& f) {
  // The order of the four characters is fixed, since the tests compare the whole string. "rr-U" is
  // a locked path and check box, no browsing, but saving to a file; "wwP-" is the reverse. The
  // check box is judged by isEnabled(), as a QCheckBox has no read-only state.
  return QStringLiteral("%1%2%3%4")
      .arg(f.DBCesta->isReadOnly() ? 'r' : 'w')
      .arg(f.DBDb->isEnabled() ? 'w' : 'r')
      .arg(f.btnPrehladavat->isEnabled() ? 'P' : '-')
      .arg(f.btnUlozit->isEnabled() ? 'U' : '-');
}

} // namespace

TEST(CIS_DokumentyForm, NewDocumentTakesTheSettingAndMayChooseItsFile) {
  // The client's setting is the first of each pair and the expected start value of "db" the
  // second: "1" proposes storing in the database, "0" keeping the path.
  for (const auto& [sNastavenie, sDb] : {std::pair{"1", "A"}, std::pair{"0", "N"}}) {
    SCOPED_TRACE(sNastavenie);
    TAttachmentsClient c(QString::fromLatin1(sNastavenie));
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(55, p));
    ASSERT_TRUE(p->FReset(57));
    EXPECT_EQ(Hodnota(*p, "db"), QString::fromLatin1(sDb));
    EXPECT_EQ(Hodnota(*p, "refer"), QStringLiteral("DOK000001"));
    // Only the first three characters are compared; the state of the save button is left open for
    // a new document.
    EXPECT_EQ(Ovladanie(Dokumenty(p)).left(3), QStringLiteral("wwP"));
    // Choosing a file also fills the description with the bare file name: the folders
    // /doklady/2026/ are dropped, while the extension, the space and the accented letter stay.
    Dokumenty(p).NastavSubor(QStringLiteral("/doklady/2026/Faktúra 12.pdf"));
    EXPECT_EQ(Hodnota(*p, "popis"), QStringLiteral("Faktúra 12.pdf"));
  }
}

// Once stored in the database a document keeps its path and its storage; a path
// document may still change both.
TEST(CIS_DokumentyForm, ModesOfStoredAndPathDocuments) {
  TAttachmentsClient c;
  const int nUlozeny = Uloz(c.Source(QStringLiteral("a.pdf"), "%PDF a"), QStringLiteral("A"));
  const int nCesta = Uloz(c.Source(QStringLiteral("b.pdf"), "%PDF b"), QStringLiteral("N"));
  ASSERT_GT(nUlozeny, 0);
  ASSERT_GT(nCesta, 0);
  struct TCase {
    int nCislo;
    const char* sPrezeranie;
  };
  for (const TCase& k : {TCase{nUlozeny, "rr-U"}, TCase{nCesta, "wwP-"}}) {
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(55, p));
    ASSERT_TRUE(p->FRetrieve(k.nCislo));
    EXPECT_EQ(Ovladanie(Dokumenty(p)), QString::fromLatin1(k.sPrezeranie));
    // Switching to editing must not unlock anything: the controls follow what was saved, so the
    // same string is expected before and after Edit().
    p->Hlavicka.Edit();
    EXPECT_EQ(Ovladanie(Dokumenty(p)), QString::fromLatin1(k.sPrezeranie));
  }
}

// A stored document saves without its source; a path document needs its file, and a
// refused save changes nothing.
TEST(CIS_DokumentyForm, SaveNeedsTheFileUnlessTheContentIsStored) {
  TAttachmentsClient c;
  const QString sA = c.Source(QStringLiteral("a.pdf"), "%PDF a");
  const QString sB = c.Source(QStringLiteral("b.pdf"), "%PDF b");
  const int nUlozeny = Uloz(sA, QStringLiteral("A"));
  const int nCesta = Uloz(sB, QStringLiteral("N"));
  // The sources may go only now, because both saves above needed them. From here on the content of
  // a.pdf exists only in the database, and the path document points to nothing.
  ASSERT_TRUE(QFile::remove(sA));
  ASSERT_TRUE(QFile::remove(sB));
  // Reads the row past the form, through the owner's session. concat_ws leaves out NULL parts, so
  // an untouched path document without a note and content gives just "N"; had the refused save
  // written its note, the result would be "archív|N".
  const auto stored = [&](int n) {
    return c.session.owner
        .Value(QStringLiteral("SELECT concat_ws('|', poznamka, db, encode(subor, 'escape')) FROM ksz.dokumenty "
                              "WHERE cislo_subjektu = :n"),
               {{QStringLiteral("n"), n}})
        .toString();
  };
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(55, p));
  ASSERT_TRUE(p->FRetrieve(nUlozeny));
  p->Hlavicka.Edit();
  Nastav(*p, "poznamka", QStringLiteral("archív"));
  EXPECT_TRUE(p->FUpdate(true)) << c.LastMessage().toStdString();
  EXPECT_EQ(stored(nUlozeny), QStringLiteral("archív|A|%PDF a"));

  // The same form object is loaded with the second document, so this also covers moving from a
  // stored document to a path document without creating a new form.
  ASSERT_TRUE(p->FRetrieve(nCesta));
  p->Hlavicka.Edit();
  Nastav(*p, "poznamka", QStringLiteral("archív"));
  EXPECT_FALSE(p->FUpdate(true));
  EXPECT_EQ(c.Messages().value(0), QStringLiteral("Súbor \"") + sB + QStringLiteral("\" neexistuje !"));
  EXPECT_EQ(stored(nCesta), QStringLiteral("N"));
}

// A document is saved only with a regular file at its path, stored or not: a missing
// file, a folder or a pipe saves no register row and no content.
TEST(CIS_DokumentyForm, SaveNeedsARegularFile) {
  struct TCase {
    const char* sWhat;
    // Called with the client of the run in progress, because the path must lie among that client's
    // own sources. The "missing" case only composes a path and creates nothing there.
    std::function<QString(TAttachmentsClient&)> fSubor;
    QString sSprava; // the end of the message after the quoted path; empty: saved
  };
  const TCase aCases[] = {
      {"regular", [](TAttachmentsClient& c) { return c.Source(QStringLiteral("a.pdf"), "%PDF"); }, QString()},
      {"missing", [](TAttachmentsClient& c) { return c.sources.filePath(QStringLiteral("nie.pdf")); },
       QStringLiteral("\" neexistuje !")},
      {"folder", [](TAttachmentsClient& c) { return c.SourceFolder(QStringLiteral("zlozka.pdf")); },
       QStringLiteral("\" nie je obyčajný súbor !")},
      {"fifo", [](TAttachmentsClient& c) { return c.SourceFifo(QStringLiteral("rura.pdf")); },
       QStringLiteral("\" nie je obyčajný súbor !")},
  };
  for (const TCase& k : aCases) {
    // Both storage modes are tried for each kind of path, giving eight runs. Each run has a new
    // client, so the counts start from nothing and the first message belongs to this save.
    for (const QString& sDb : {QStringLiteral("A"), QStringLiteral("N")}) {
      SCOPED_TRACE(std::string(k.sWhat) + " db=" + sDb.toStdString());
      TAttachmentsClient c;
      const QString sSubor = k.fSubor(c);
      const int nCislo = Uloz(sSubor, sDb);
      if (k.sSprava.isEmpty()) {
        EXPECT_NE(nCislo, 0) << c.LastMessage().toStdString();
        // The counts are the same for "A" and "N": the storage mode changes what the document's
        // row holds, not how many rows there are.
        EXPECT_EQ(c.Counts(), QStringLiteral("1/1/0"));
        continue;
      }
      EXPECT_EQ(nCislo, 0);
      EXPECT_EQ(c.Counts(), QStringLiteral("0/0/0"));
      // sSprava starts with the closing quote, so the path is put between the two parts. For a
      // folder the whole message reads: Súbor "<path>" nie je obyčajný súbor !
      EXPECT_EQ(c.Messages().value(0), QStringLiteral("Súbor \"") + sSubor + k.sSprava);
    }
  }
}

// A path document ticked "Uložené v databáze" takes its file's content with the save.
TEST(CIS_DokumentyForm, PathDocumentIsStoredLater) {
  TAttachmentsClient c;
  const QString sZdroj = c.Source(QStringLiteral("c.txt"), "obsah");
  const int nCislo = Uloz(sZdroj, QStringLiteral("N"));
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(55, p));
  ASSERT_TRUE(p->FRetrieve(nCislo));
  // The click goes through the check box itself, and no Hlavicka.Edit() precedes it; the following
  // check shows that the click alone carried the new value into the record.
  Dokumenty(p).DBDb->click();
  EXPECT_EQ(Hodnota(*p, "db"), QStringLiteral("A"));
  ASSERT_TRUE(p->FUpdate(true)) << c.LastMessage().toStdString();
  EXPECT_EQ(c.session.owner.Value(QStringLiteral("SELECT subor FROM ksz.dokumenty WHERE cislo_subjektu = :n"),
                                  {{QStringLiteral("n"), nCislo}})
                .toByteArray(),
            QByteArray("obsah"));
  // The form is not retrieved again: the save itself has to switch the controls from the path mode
  // to the locked mode of a stored document.
  EXPECT_EQ(Ovladanie(Dokumenty(p)), QStringLiteral("rr-U"));
}

// "Uložiť do súboru ..." writes the stored content where the user says; cancelled, nowhere.
TEST(CIS_DokumentyForm, SaveToFileWritesTheStoredContent) {
  TAttachmentsClient c;
  const QByteArray aObsah("%PDF-1.7 \x00\x01\x02 zmluva", 22);
  const int nCislo = Uloz(c.Source(QStringLiteral("Zmluva.pdf"), aObsah), QStringLiteral("A"));
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(55, p));
  ASSERT_TRUE(p->FRetrieve(nCislo));
  const QString sCiel = c.sources.filePath(QStringLiteral("kópia.pdf"));
  // Answers for the two clicks below, in order: the first names the target, the empty one stands
  // for a cancelled dialog.
  c.session.prompter.aSaveFiles = {sCiel, QString()};
  Dokumenty(p).btnUlozit->click();
  Dokumenty(p).btnUlozit->click();
  EXPECT_EQ(c.session.prompter.aSaveQuestions.size(), 2);
  // The dialog proposes the name of the original source file, without its folder, although the
  // content comes from the database.
  EXPECT_TRUE(c.session.prompter.aSaveQuestions.value(0).contains(QStringLiteral("|Zmluva.pdf|")));
  QFile f(sCiel);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), aObsah);
  // Neither the successful save nor the cancelled one may report anything to the user.
  EXPECT_EQ(c.Messages(), QStringList());
}

// Deleting a document from its overview takes all its links; the overview lists the
// working year's documents unless told otherwise.
TEST(CIS_DokumentyPrehlad, DeleteTakesAllLinksAndTheYearFilter) {
  TAttachmentsClient c;
  const int nDok = Uloz(c.Source(QStringLiteral("a.pdf"), "a"), QStringLiteral("N"));
  // The second document belongs to 2025. It is the one that the year filter hides below and the
  // one that remains after the deletion.
  ASSERT_GT(Uloz(c.Source(QStringLiteral("b.pdf"), "b"), QStringLiteral("N"), QStringLiteral("2025")), 0);
  for (int n : {1, 2, 3})
    c.session.owner.Exec(QStringLiteral("INSERT INTO ksz.dokumenty_pripojene (dokument_cs, doklad_cs) VALUES (:d, :p)"),
                         {{QStringLiteral("d"), nDok}, {QStringLiteral("p"), c.Partner(n)}});
  TCIS_DokumentyPrehlad prehlad;
  prehlad.nZlozkaG = 57;
  prehlad.nTriedaG = 55;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));
  // chkAkt is still as the overview sets it at creation, so only a.pdf is listed. Unticking it has
  // an effect after the next FRetrieve, which then finds both.
  EXPECT_EQ(prehlad.Hlavicka.RecordCount(), 1);
  prehlad.chkAkt->setChecked(false);
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));
  EXPECT_EQ(prehlad.Hlavicka.RecordCount(), 2);
  // The overview's query must not bring the column subor, otherwise listing documents would load
  // the content of every stored file.
  EXPECT_EQ(prehlad.Hlavicka.FindField(QStringLiteral("subor")), nullptr);

  EXPECT_TRUE(DeleteSubjekt(nDok)) << c.LastMessage().toStdString();
  EXPECT_EQ(c.Counts(), QStringLiteral("1/1/0"));
}

// Function 129 stores the marked path documents' files, each in its own transaction:
// a stored one and one whose file is gone are refused alone, and the balance counts.
TEST(CIS_DokumentyPrehlad, StoringMarkedDocumentsAfterwards) {
  TAttachmentsClient c;
  const QString sChyba = c.Source(QStringLiteral("chyba.pdf"), "chyba");
  // A braced list is evaluated from left to right, so the record numbers rise in this order. The
  // checks below depend on it: refer(0) is a.pdf, and the final query sorted by cislo_subjektu
  // lists a, b, chyba, d.
  const QList<int> aDokumenty{Uloz(c.Source(QStringLiteral("a.pdf"), "obsah a"), QStringLiteral("N")),
                              Uloz(c.Source(QStringLiteral("b.pdf"), "obsah b"), QStringLiteral("A")),
                              Uloz(sChyba, QStringLiteral("N")),
                              Uloz(c.Source(QStringLiteral("d.pdf"), "obsah d"), QStringLiteral("N"))};
  ASSERT_FALSE(aDokumenty.contains(0));
  // Removed only after its document was saved, since saving a path document requires the file to
  // exist.
  ASSERT_TRUE(QFile::remove(sChyba));
  std::unique_ptr<TSYS_PrehladGridForm> prehlad;
  ASSERT_TRUE(CreateFunkcia(55, TCIS_DokumentyPrehlad::nFunkciaDokumentDoDB, prehlad, 57)) << c.LastMessage().toStdString();
  ASSERT_NE(prehlad->frmParam, nullptr);
  EXPECT_EQ(prehlad->frmParam->btnCancel->text(), QStringLiteral("Skonči"));
  // Sets by hand the selection that the function works on. The list and its count are separate
  // members and have to agree.
  prehlad->aSubjekty = aDokumenty;
  prehlad->nPocetSub = int(aDokumenty.size());
  c.session.prompter.aMessages.clear();
  prehlad->FOstatne();

  const QStringList aSpravy = c.Messages();
  const auto refer = [&](int i) { return QStringLiteral("\"DOK00000%1\"").arg(i + 1); };
  EXPECT_TRUE(aSpravy.contains(QStringLiteral("Dokument ") + refer(0) + QStringLiteral(" bol úspešne uložený do DB !")));
  EXPECT_TRUE(aSpravy.contains(QStringLiteral("Dokument už bol uložený do databázy !")));
  EXPECT_TRUE(aSpravy.contains(QStringLiteral("Súbor \"") + sChyba + QStringLiteral("\" neexistuje !")));
  EXPECT_FALSE(aSpravy.contains(QStringLiteral("Dokument ") + refer(2) + QStringLiteral(" bol úspešne uložený do DB !")));
  // The closing sentence and the balance are the last two messages, after those of the single
  // documents. The balance is 2/4: a and d were stored, b already was, and chyba has no file.
  EXPECT_EQ(aSpravy.value(aSpravy.size() - 2), QStringLiteral("Dodatočné uloženie dokumentov do DB bolo dokončené."));
  EXPECT_EQ(aSpravy.last(), QStringLiteral("Bilancia úspešnosti: 2/4 "));
  // The coalesce keeps the failed document visible: joining a NULL content would make its whole
  // text NULL, and string_agg would skip that row.
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT string_agg(db || ':' || coalesce(encode(subor, 'escape'), '-'), ',' "
                                   "ORDER BY cislo_subjektu) FROM ksz.dokumenty"))
                .toString(),
            QStringLiteral("A:obsah a,A:obsah b,N:-,A:obsah d"));
  // The refused documents must not leave a transaction open on the shared connection.
  EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
  EXPECT_TRUE(FreeFunkcia(prehlad));
}

// The documents have their folder among the code lists of the menu tree; a double
// click there opens their overview.
TEST(CIS_DokumentyPrehlad, FolderInTheMenuTree) {
  TOverviewWindow w(0);
  TSYS_NavigationTree* pStrom = w.form->pNavigation->dxMainTree;
  QTreeWidgetItem* pDokumenty = nullptr;
  // Walks the whole tree and accepts number 57 only on an item without children, so a branch
  // carrying the same number is not taken for the folder.
  for (QTreeWidgetItemIterator it(pStrom); *it; ++it)
    if (TSYS_NavigationTree::Cislo(*it) == 57 && !(*it)->childCount())
      pDokumenty = *it;
  ASSERT_NE(pDokumenty, nullptr);
  EXPECT_EQ(pDokumenty->text(0), QStringLiteral("Dokumenty"));
  // Collected from the folder upwards with prepend, so a failure prints the path from the root
  // down.
  QStringList aCesta;
  for (const QTreeWidgetItem* p = pDokumenty->parent(); p; p = p->parent())
    aCesta.prepend(p->text(0));
  EXPECT_TRUE(aCesta.contains(QStringLiteral("Číselníky"))) << aCesta.join(u'/').toStdString();
  // The signal is emitted directly, which runs the connected handler without a mouse event or a
  // visible item.
  emit pStrom->itemDoubleClicked(pDokumenty, 0);
  ASSERT_EQ(w.Windows().size(), 1) << w.prompter.aMessages.value(0).sText.toStdString();
  EXPECT_NE(dynamic_cast<TCIS_DokumentyPrehlad*>(w.Window()->GetFormGrid()), nullptr);
}
