#include "system/ui/forms/PartnerClient.h"
#include "support/SecondSession.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <atomic>

// New partners of the sample folder 9001 (mask P#####, unique codes, P00001 ...
// P00005 stored): the code the folder proposes when the form starts a new record,
// and what the save makes of it.

namespace {

const QString sUlozenie = QStringLiteral("Chyba pri uložení záznamu !");
const QString sNeuspesne = QStringLiteral("Uloženie záznamu nebolo úspešné !");

// A shown partner form with a new record started in the sample folder.
struct TNovyPartner : THookedPartnerForm {
  TNovyPartner() {
    FReset(SampleModule::nZlozka);
    show();
  }
  ~TNovyPartner() override { hide(); }
  TSYS_DBEdit* Editor(const char* sField) { return findChild<TSYS_DBEdit*>(QString::fromLatin1(sField)); }
  QString Shown(const char* sField) { return Editor(sField) ? Editor(sField)->text() : QStringLiteral("(none)"); }
  // The user replaces the editor's text and confirms it with Enter.
  void Type(const char* sField, const QString& sText) {
    TSYS_DBEdit* p = Editor(sField);
    ASSERT_NE(p, nullptr) << sField;
    p->selectAll();
    for (const QChar ch : sText) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(p, &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(p, &enter);
  }
};

} // namespace

// Both users start a new partner before either saves, so both are proposed P00006:
// the first keeps it, the second gets P00007, and each form shows its own code.
TEST(SYS_SubjektFormNumbering, TwoSessionsWithOneProposedCodeSaveConsecutiveCodes) {
  TPartnerClient c;
  TSYS_ConnectionForm second;
  c.session.db.Connect(second.SQLConnect);
  TNovyPartner a;
  std::unique_ptr<TNovyPartner> b;
  {
    TUse use(second);
    b = std::make_unique<TNovyPartner>();
  }
  EXPECT_EQ(a.Shown("refer"), QStringLiteral("P00006"));
  EXPECT_EQ(b->Shown("refer"), QStringLiteral("P00006"));
  a.Type("nazov", QStringLiteral("Prvý používateľ"));
  b->Type("nazov", QStringLiteral("Druhý používateľ"));

  a.btnPost->click();
  {
    TUse use(second);
    b->btnPost->click();
  }
  EXPECT_EQ(c.Messages(), QStringList());
  ASSERT_GT(a.nCislo_subjektu, 0);
  ASSERT_GT(b->nCislo_subjektu, 0);
  EXPECT_TRUE(c.Stored(a.nCislo_subjektu).startsWith(QStringLiteral("P00006|Prvý používateľ|")));
  EXPECT_TRUE(c.Stored(b->nCislo_subjektu).startsWith(QStringLiteral("P00007|Druhý používateľ|")));
  EXPECT_EQ(a.Shown("refer"), QStringLiteral("P00006"));
  EXPECT_EQ(b->Shown("refer"), QStringLiteral("P00007"));
  EXPECT_EQ(GetField(b->Hlavicka, "refer"), QStringLiteral("P00007"));
  EXPECT_EQ(b->Hlavicka.State(), TDataSetState::Browse);

  // The next new record of the second form is proposed the code after both.
  {
    TUse use(second);
    ASSERT_TRUE(b->FReset(SampleModule::nZlozka));
  }
  EXPECT_EQ(b->Shown("refer"), QStringLiteral("P00008"));
}

// The other session holds the folder's lock with the proposed code P00006 not yet
// committed: the form's save waits for it, and only then takes the next code.
TEST(SYS_SubjektFormNumbering, SaveNumbersUnderTheFolderLockAfterTheOtherSessionCommits) {
  TPartnerClient c;
  TNovyPartner form;
  ASSERT_EQ(form.Shown("refer"), QStringLiteral("P00006"));
  form.Type("nazov", QStringLiteral("Čakajúci"));
  const int nPid = c.session.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
  std::atomic<bool> bTaken{false};
  THoldingSession other(c.session.db, nPid, [&] {
    int nID = 0;
    bTaken = SYS_ConnectionForm->FUpdateSubjekty(QStringLiteral("I"), nID, QStringLiteral("P00006"),
                                                 QStringLiteral("Rýchlejší"), SampleModule::nZlozka, false,
                                                 QStringLiteral("2026"));
  });
  ASSERT_TRUE(other.Holding());
  form.btnPost->click();
  EXPECT_TRUE(other.SawWait()) << "the save did not wait for the other session's folder lock";
  EXPECT_TRUE(bTaken);
  EXPECT_EQ(c.Messages(), QStringList());
  EXPECT_TRUE(c.Stored(form.nCislo_subjektu).startsWith(QStringLiteral("P00007|Čakajúci|")))
      << c.Stored(form.nCislo_subjektu).toStdString();
  EXPECT_EQ(form.Shown("refer"), QStringLiteral("P00007"));
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT string_agg(refer, ',' ORDER BY refer) FROM ksz.subjekty WHERE zlozka = 9001"))
                .toString(),
            QStringLiteral("P00001,P00002,P00003,P00004,P00005,P00006,P00007"));
}

// A code the user typed is saved as typed, or refused when another record has it;
// the refused save writes nothing and keeps the typed code in the form.
TEST(SYS_SubjektFormNumbering, TypedCodeIsKeptOrRefusedWhenTaken) {
  const struct {
    const char* sTyped;
    bool bSaved;
  } aCases[] = {{"P00003", false}, {"p00003 ", false}, {"P00100", true}, {"P00005X", true}};
  TPartnerClient c;
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sTyped);
    const QString sTyped = QString::fromLatin1(k.sTyped);
    const QString sCounts = c.Counts();
    c.session.prompter.aMessages.clear();
    TNovyPartner form;
    form.Type("refer", sTyped);
    form.Type("nazov", QStringLiteral("Ručne číslovaný"));
    ASSERT_EQ(GetField(form.Hlavicka, "refer"), sTyped);
    form.btnPost->click();
    if (k.bSaved) {
      EXPECT_EQ(c.Messages(), QStringList());
      EXPECT_TRUE(c.Stored(form.nCislo_subjektu).startsWith(sTyped + QStringLiteral("|Ručne číslovaný|")));
      EXPECT_EQ(form.Shown("refer"), sTyped);
      continue;
    }
    EXPECT_EQ(c.Messages(), QStringList({QStringLiteral("Záznam už existuje !"), FailText(sUlozenie, sNeuspesne)}));
    EXPECT_EQ(c.Counts(), sCounts) << "nothing is written";
    EXPECT_EQ(form.nCislo_subjektu, 0);
    EXPECT_EQ(form.Hlavicka.State(), TDataSetState::Insert);
    EXPECT_EQ(GetField(form.Hlavicka, "refer"), sTyped);
    EXPECT_EQ(form.Shown("refer"), sTyped);
  }
}
