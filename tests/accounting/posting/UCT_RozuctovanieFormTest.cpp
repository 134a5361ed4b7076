/*
 * Drives the posting dialog from inside real posting runs and checks the journal, the document
 * states and the messages afterwards. A run blocks while its modal dialog is open, so a timer
 * started before Spusti finds the dialog and performs the test's steps on it. The steps reach the
 * test's locals by reference and note what they saw, and the checks after Spusti read those notes.
 * The lookup filters are the exception: they are asked of a form built directly over a small
 * table, without a run.
 */
#include "accounting/posting/PostingFixture.h"
#include "accounting/posting/UCT_RozuctovanieForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/shell/SYS_HladajForm.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

using TAkcia = TUCT_RozuctovanieForm::TAkcia;

// Runs fKroky on the posting dialog once it is shown; the dialog is then closed with
// OK, or cancelled when fKroky left it open.
class TDialog {
public:
  // Construct it before the Spusti call that opens the dialog and keep it alive until that call
  // returns. The timer is a member, so its destruction ends the polling and the captured this
  // cannot outlive the object.
  explicit TDialog(std::function<void(TUCT_RozuctovanieForm&)> f) : fKroky(std::move(f)) {
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      // Until the dialog is up there is no modal widget, or one of another class; the cast gives
      // null for both and the tick is skipped.
      auto* p = qobject_cast<TUCT_RozuctovanieForm*>(QApplication::activeModalWidget());
      if (!p || bHotovo)
        return;
      // Later ticks find the flag set, so the steps run once and only for the first posting
      // dialog. A run that opens two needs its own timer, as in CancelLeavesNothing.
      bHotovo = true;
      sCaption = p->windowTitle();
      try {
        fKroky(*p);
      } catch (...) {
        // An exception must not leave a slot called by Qt's event loop, so it becomes a test
        // failure and the dialog is still closed below.
        ADD_FAILURE() << ExceptionText(std::current_exception()).toStdString();
      }
      // Still open after a refused OK, an exception or a failed ASSERT_, which returns only from
      // fKroky. Without this click the run would wait for ever. It does not close a dialog with a
      // line in editing, so the steps must end that themselves.
      if (p->isVisible())
        p->btnZrus->click();
    });
    timer.start();
  }
  // Also tells the test that a dialog came up at all; false after the run means that the steps
  // never ran.
  bool bHotovo = false;
  QString sCaption;

private:
  std::function<void(TUCT_RozuctovanieForm&)> fKroky;
  QTimer timer;
};

// A document of two lines over three accounts. The members are initialised in the order they are
// declared, so the accounts and the unit must stand before the document that uses them.
struct TDialogFixture : TPostingFixture {
  int n518 = Ucet(QStringLiteral("518001"));
  int n501 = Ucet(QStringLiteral("501001"), {QStringLiteral("p_utvar")});
  int n211 = Ucet(QStringLiteral("211001"));
  int nUtvar = Zaznam(3, QStringLiteral("U01"));
  // 300 + 200 = 500 is the total the dialog keeps distributed. Account 501001 requires a unit, so
  // its line gets nUtvar; the other line needs none.
  int nDoklad = Doklad(QStringLiteral("ID000001"), QDate(2026, 3, 10),
                       {{Currency(300), n518, n211}, {Currency(200), n501, n211, nUtvar}});
  // The messages from index nOd on. The steps take the size of aMessages first, so messages from
  // before that point do not mix in; with nothing new the list is empty.
  QStringList Spravy(int nOd) const {
    QStringList a;
    for (int i = nOd; i < session.prompter.aMessages.size(); ++i)
      a << session.prompter.aMessages[i].sText;
    return a;
  }
};

// Writes the field itself, not through an editor. The steps call it only between Navigator's Oprav
// or Novy and the Uloz that follows.
void Nastav(TSYS_DataSet& t, const QString& sPole, const QVariant& v) { t.FieldByName(sPole).SetValue(v); }

} // namespace

// OK at once posts the lines as the engine built them.
TEST(UCT_RozuctovanieForm, OkAtOncePostsTheLines) {
  TDialogFixture t;
  ASSERT_GT(t.nDoklad, 0) << t.session.Messages().toStdString();
  // Starts at a value the dialog should not give, so steps that never ran cannot pass for a
  // remainder of 0.
  Currency nNeroz(-1);
  TDialog d([&](TUCT_RozuctovanieForm& f) {
    nNeroz = f.NerozSuma();
    EXPECT_EQ(f.tblUctRiadok.FieldByName(QStringLiteral("MD_UCET_REFER")).AsString(), QStringLiteral("518001"));
    EXPECT_EQ(f.tblUctRiadok.RecNo(), 1);
    f.btnOk->click();
  });
  EXPECT_EQ(t.Spusti(TPostingFixture::nUctuj, {QStringLiteral("ID000001")}),
            QStringLiteral("Funkcia bola úspešne dokončená !"));
  EXPECT_TRUE(d.bHotovo);
  EXPECT_EQ(d.sCaption, QStringLiteral("Rozúčtovanie dokladu \"ID000001\""));
  EXPECT_EQ(nNeroz, Currency(0));
  // Each entry is debit account, credit account, amount, line number, line type and month.
  EXPECT_EQ(t.Dennik(t.nDoklad),
            (QStringList{QStringLiteral("518001|211001|300.00|1|Z|3"), QStringLiteral("501001|211001|200.00|2|Z|3")}));
}

// The user lowers a line, inserts one for the remainder and confirms; an insert at a
// zero remainder, a date from another month and OK with a remainder are refused, a
// required unit the new line lacks stops OK on that line.
TEST(UCT_RozuctovanieForm, RedistributingTheLines) {
  TDialogFixture t;
  ASSERT_GT(t.nDoklad, 0);
  int nSprav = 0;
  QStringList aSpravy;
  TDialog d([&](TUCT_RozuctovanieForm& f) {
    TSYS_DataSet& r = f.tblUctRiadok;
    nSprav = int(t.session.prompter.aMessages.size());
    // 300 + 200 already make up the total of 500, so there is no remainder to insert a line for.
    f.Navigator(TAkcia::Novy);
    EXPECT_EQ(r.RecordCount(), 2) << "nothing left to distribute";
    f.Navigator(TAkcia::Oprav);
    // The first line goes from 300 to 200, which leaves 500 - 200 - 200 = 100 once it is saved.
    Nastav(r, QStringLiteral("SUMA"), QVariant::fromValue(Currency(200)));
    f.Navigator(TAkcia::Dalsi);
    EXPECT_EQ(r.RecNo(), 1) << "no move while a line is edited";
    f.Navigator(TAkcia::Uloz);
    EXPECT_EQ(f.NerozSuma(), Currency(100));
    f.btnOkClick();
    EXPECT_TRUE(f.isVisible());

    // The cursor is still on the first line. The new one comes with the document, line number 1,
    // date, type and month filled in; amount and accounts are left to the user.
    f.Navigator(TAkcia::Novy);
    ASSERT_EQ(r.RecordCount(), 3);
    EXPECT_EQ(r.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger(), t.nDoklad);
    EXPECT_EQ(r.FieldByName(QStringLiteral("RIADOK")).AsInteger(), 1);
    EXPECT_EQ(r.FieldByName(QStringLiteral("DATUM")).AsDateTime().date(), QDate(2026, 3, 10));
    EXPECT_EQ(r.FieldByName(QStringLiteral("TYP_RIADKU")).AsString(), QStringLiteral("Z"));
    EXPECT_EQ(r.FieldByName(QStringLiteral("MESIAC")).AsInteger(), 3);
    EXPECT_FALSE(f.btnOk->isEnabled()) << "no OK while a line is edited";
    f.reject();
    EXPECT_TRUE(f.isVisible()) << "no closing while a line is edited";
    Nastav(r, QStringLiteral("SUMA"), QVariant::fromValue(Currency(100)));
    Nastav(r, QStringLiteral("MD_UCET"), t.n501);
    Nastav(r, QStringLiteral("DAL_UCET"), t.n211);
    // One day past the document's month. The refused save leaves the line in Insert, so the date
    // can be corrected in place; 31 March, the last day allowed, then passes.
    Nastav(r, QStringLiteral("DATUM"), QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    f.Navigator(TAkcia::Uloz);
    EXPECT_EQ(r.State(), TDataSetState::Insert) << "a date of April is refused";
    Nastav(r, QStringLiteral("DATUM"), QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
    f.Navigator(TAkcia::Uloz);
    EXPECT_EQ(f.NerozSuma(), Currency(0));
    // The remainder is 0 now, so OK gets as far as the required dimensions. It moves to the third
    // line, which is why the Oprav below edits the right one.
    f.btnOkClick();
    EXPECT_TRUE(f.isVisible()) << "account 501 needs its unit";
    EXPECT_EQ(r.RecNo(), 3);
    f.Navigator(TAkcia::Oprav);
    Nastav(r, QStringLiteral("MD_UTVAR"), t.nUtvar);
    f.Navigator(TAkcia::Uloz);
    f.btnOk->click();
    aSpravy = t.Spravy(nSprav);
  });
  EXPECT_EQ(t.Spusti(TPostingFixture::nUctuj, {QStringLiteral("ID000001")}),
            QStringLiteral("Funkcia bola úspešne dokončená !"));
  // One message for each refusal, in the order of the steps. The blocked Dalsi adds none.
  EXPECT_EQ(aSpravy, (QStringList{QStringLiteral("Nerozúčtovaná suma sa rovná nule, nahrávanie riadkov nie je povolené !"),
                                  QStringLiteral("Nerozúčtovaná suma sa nerovná nule !"),
                                  QStringLiteral("Pred ukončením treba najprv uložiť zmeny !"),
                                  QStringLiteral("Dátum riadku musí byť z mesiaca 3/2026 !"),
                                  QStringLiteral("Pre stranu MD útvar je povinný údaj !")}));
  // 200 + 200 + 100 = 500 again. The inserted line is last but keeps line number 1.
  EXPECT_EQ(t.Dennik(t.nDoklad), (QStringList{QStringLiteral("518001|211001|200.00|1|Z|3"),
                                              QStringLiteral("501001|211001|200.00|2|Z|3"),
                                              QStringLiteral("501001|211001|100.00|1|Z|3")}));
}

// Cancelling the dialog leaves the document as it was, and the run goes on with the
// next document; deleting every line leaves the whole total to distribute.
TEST(UCT_RozuctovanieForm, CancelLeavesNothing) {
  TDialogFixture t;
  const int nDruhy = t.Doklad(QStringLiteral("ID000002"), QDate(2026, 3, 11), {{Currency(5), t.n518, t.n211}});
  ASSERT_GT(nDruhy, 0);
  int nDialogov = 0;
  QTimer timer;
  timer.setInterval(10);
  // Both branches close their dialog within the tick, so nDialogov counts dialogs and not ticks.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* p = qobject_cast<TUCT_RozuctovanieForm*>(QApplication::activeModalWidget());
    if (!p)
      return;
    if (++nDialogov == 1) {
      // Two deletions for the two lines; the remainder becomes 300 + 200 = 500 and OK is refused.
      p->Navigator(TAkcia::Vymaz);
      p->Navigator(TAkcia::Vymaz);
      EXPECT_EQ(p->NerozSuma(), Currency(500));
      p->btnOkClick();
      EXPECT_TRUE(p->isVisible());
      p->btnZrus->click();
    } else {
      p->btnOk->click();
    }
  });
  timer.start();
  EXPECT_EQ(t.Spusti(TPostingFixture::nUctuj, {QStringLiteral("ID000001"), QStringLiteral("ID000002")}),
            QStringLiteral("Funkcia bola ukončená s chybami !"));
  EXPECT_EQ(nDialogov, 2);
  EXPECT_TRUE(t.Log().contains(QStringLiteral("Chyba|Zaúčtovanie dokladu \"ID000001\" bolo zrušené !")));
  // Z is the state of a document not posted, R of a posted one. The cancelled document also has no
  // journal lines, while the second one is posted in the same run.
  EXPECT_EQ(t.Stav(t.nDoklad), QStringLiteral("Z"));
  EXPECT_EQ(t.Dennik(t.nDoklad), QStringList());
  EXPECT_EQ(t.Stav(nDruhy), QStringLiteral("R"));
  EXPECT_EQ(t.Dennik(nDruhy), QStringList{QStringLiteral("518001|211001|5.00|1|Z|3")});
}

// The picks of the dialog: the relations of its fields, analytic accounts only, the
// activities of the line's unit.
TEST(UCT_RozuctovanieForm, PicksOfTheLookups) {
  TSYS_DataSet tbl;
  tbl.AddField(QStringLiteral("MD_UTVAR"), TFieldType::Integer);
  tbl.AddField(QStringLiteral("DAL_UTVAR"), TFieldType::Integer);
  tbl.CreateDataSet();
  TUCT_RozuctovanieForm f(tbl);
  // The credit side's numbers are the debit side's plus 7: 21 and 28 for the account, 27 and 34
  // for SKPMAT. The case of the field name does not matter, and a field without a lookup gives -1.
  EXPECT_EQ(f.FGetCisloVztahu(QStringLiteral("MD_UCET"), false), 21);
  EXPECT_EQ(f.FGetCisloVztahu(QStringLiteral("md_skpmat"), false), 27);
  EXPECT_EQ(f.FGetCisloVztahu(QStringLiteral("DAL_UCET"), false), 28);
  EXPECT_EQ(f.FGetCisloVztahu(QStringLiteral("dal_skpmat"), false), 34);
  EXPECT_EQ(f.FGetCisloVztahu(QStringLiteral("suma"), false), -1);
  ASSERT_TRUE(f.BeforeCiselnik(QStringLiteral("dal_ucet")));
  // Characters 4 to 6 of the account number decide: 518001 has 001 there and is offered, 518... is
  // not.
  EXPECT_TRUE(f.GetFilterCiselnik().contains(QStringLiteral("SUBSTRING(subjekty.refer, 4, 3) <> '...'")));
  ASSERT_TRUE(f.BeforeCiselnik(QStringLiteral("md_okruh")));
  EXPECT_TRUE(f.GetFilterCiselnik().contains(QStringLiteral("ksz.utvary_polozka")));
  EXPECT_FALSE(f.GetFilterCiselnik().contains(QStringLiteral("SUBSTRING"))) << "each pick starts afresh";
}

// The partner of either side of a journal line is picked from the partners (the one
// partner is taken without a window); before, both sides refused: no folder to choose from.
TEST(UCT_RozuctovanieForm, PartnerLookupsOfBothSides) {
  // SYS_PickSubjekt gives a reference to a picker shared by the whole program. It is copied before
  // the install replaces it and put back after the run, so later tests get the one they expect.
  const TSYS_PickSubjekt oldPicker = SYS_PickSubjekt();
  InstallSYS_HladajForm();
  TDialogFixture t;
  ASSERT_GT(t.nDoklad, 0);
  const int nPartner = t.Zaznam(11, QStringLiteral("P100"));
  QStringList aVybrane;
  TDialog d([&](TUCT_RozuctovanieForm& f) {
    f.Navigator(TAkcia::Oprav);
    for (const QString& sPole : {QStringLiteral("MD_PARTNER"), QStringLiteral("DAL_PARTNER")}) {
      auto* pEdit = f.findChild<TSYS_ButtonEdit*>(QStringLiteral("DB") + sPole + QStringLiteral("_REFER"));
      if (!pEdit) {
        ADD_FAILURE() << "no editor " << sPole.toStdString();
        continue;
      }
      // The slot runs within the emit, so the id and the reference text can be read on the next
      // line.
      emit pEdit->Pick();
      aVybrane << QString::number(f.tblUctRiadok.FieldByName(sPole).AsInteger()) + QLatin1Char('|') +
                      f.tblUctRiadok.FieldByName(sPole + QStringLiteral("_REFER")).AsString();
    }
    f.Navigator(TAkcia::Zrus); // the dialog closes only with no line in editing
  });
  t.Spusti(TPostingFixture::nUctuj, {QStringLiteral("ID000001")});
  SYS_PickSubjekt() = oldPicker;
  EXPECT_TRUE(d.bHotovo);
  const QString sVybrany = QString::number(nPartner) + QStringLiteral("|P100");
  EXPECT_EQ(aVybrane, (QStringList{sVybrany, sVybrany})) << t.session.Messages().toStdString();
}

// The dialog as the user sees it, kept for a look.
TEST(UCT_RozuctovanieForm, Screenshot) {
  TDialogFixture t;
  ASSERT_GT(t.nDoklad, 0);
  QString sSubor;
  TDialog d([&](TUCT_RozuctovanieForm& f) {
    // The picture is taken before OK, while the dialog still shows its lines.
    sSubor = QDir::temp().filePath(QStringLiteral("kolmarx-rozuctovanie.png"));
    EXPECT_TRUE(f.grab().save(sSubor));
    f.btnOk->click();
  });
  t.Spusti(TPostingFixture::nUctuj, {QStringLiteral("ID000001")});
  EXPECT_TRUE(QFile::exists(sSubor));
}

// OK names the dimensions the line's debit account requires one at a time, in the
// dialog's order and words, with the focus on the missing one's editor, until the
// line has them all.
TEST(UCT_RozuctovanieForm, OkAsksForEachRequiredDimensionInTurn) {
  TDialogFixture t;
  const int nVsetky = t.UcetSoVsetkymi(QStringLiteral("502001"));
  const int nDoklad = t.Doklad(QStringLiteral("ID000002"), QDate(2026, 3, 10), {{Currency(40), nVsetky, t.n211}});
  ASSERT_GT(nDoklad, 0) << t.session.Messages().toStdString();
  // The rows stand in the order in which OK checks the dimensions: the field without its MD_
  // prefix, the word in the message, and the object name of the editor that gets the focus.
  const struct {
    const char* sPole;
    const char* sSprava;
    const char* sEditor;
  } aRozmery[] = {{"UTVAR", "útvar", "DBMD_UTVAR_REFER"},
                  {"OKRUH", "okruh činnosti", "DBMD_OKRUH_REFER"},
                  {"PARTNER", "partner", "DBMD_PARTNER_REFER"},
                  {"PARZNAK", "párovací znak", "MD_PARZNAK"},
                  {"PRACOVNIK", "číslo pracovníka", "DBMD_PRACOVNIK_REFER"},
                  {"STROJ", "číslo stroja", "DBMD_STROJ_REFER"},
                  {"SKPMAT", "číslo skupiny materiálu", "DBMD_SKPMAT_REFER"}};
  TDialog d([&](TUCT_RozuctovanieForm& f) {
    TSYS_DataSet& r = f.tblUctRiadok;
    for (const auto& rozmer : aRozmery) {
      SCOPED_TRACE(rozmer.sPole);
      const int nSprav = int(t.session.prompter.aMessages.size());
      // Each pass fills just the dimension named, so the next OK must name the next row. After
      // seven refusals the click below the loop closes the dialog.
      f.btnOkClick();
      EXPECT_EQ(t.Spravy(nSprav), QStringList{QStringLiteral("Pre stranu MD %1 je povinný údaj !")
                                                  .arg(QString::fromUtf8(rozmer.sSprava))});
      ASSERT_TRUE(f.focusWidget());
      EXPECT_EQ(f.focusWidget()->objectName(), QString::fromLatin1(rozmer.sEditor));
      f.Navigator(TAkcia::Oprav);
      const QString sPole = QStringLiteral("MD_") + QString::fromLatin1(rozmer.sPole);
      // PARZNAK is text, the others hold record ids. The unit's id serves for all of them, as OK
      // asks only that a value is there.
      Nastav(r, sPole, sPole == QLatin1String("MD_PARZNAK") ? QVariant(QStringLiteral("PZ1")) : QVariant(t.nUtvar));
      f.Navigator(TAkcia::Uloz);
    }
    f.btnOk->click();
  });
  EXPECT_EQ(t.Spusti(TPostingFixture::nUctuj, {QStringLiteral("ID000002")}),
            QStringLiteral("Funkcia bola úspešne dokončená !"));
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("R"));
}
