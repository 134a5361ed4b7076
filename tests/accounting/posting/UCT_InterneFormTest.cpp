#include "accounting/posting/PostingFixture.h"
#include "accounting/posting/UCT_InterneForm.h"

#include "support/QStringPrint.h"
#include "support/ScrollAreaCut.h"
#include "system/shell/SYS_HladajForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

Currency Suma(TPostingFixture& t, int n) {
  return t.session.owner
      .Value(QStringLiteral("SELECT suma FROM ksz.interne_doklady_hlavicka WHERE cislo_subjektu = :c"),
             {{QStringLiteral("c"), n}})
      .value<Currency>();
}

// A new document ID000009 in the shown form f, with a line of 5 from account nMd to
// account nDal being edited.
void NovyDoklad(TUCT_InterneForm& f, TPostingFixture& t, int nMd, int nDal) {
  f.show();
  ASSERT_TRUE(f.FReset(TPostingFixture::nZlozka));
  f.Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("ID000009"));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Preúčtovanie"));
  ASSERT_TRUE(f.FResetPolozka()) << t.session.Messages().toStdString();
  f.Polozka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(5));
  f.Polozka.FieldByName(QStringLiteral("md_ucet")).SetAsInteger(nMd);
  f.Polozka.FieldByName(QStringLiteral("dal_ucet")).SetAsInteger(nDal);
}

} // namespace

// The header's total follows the stored lines, when one is added and when one is deleted.
TEST(UCT_InterneForm, TotalFollowsTheStoredLines) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), QDate(2026, 3, 10),
                               {{Currency(100), n518, n211}, {Currency::Parse(u"250.50").value(), n518, n211}});
  ASSERT_GT(nDoklad, 0) << t.session.Messages().toStdString();
  EXPECT_EQ(Suma(t, nDoklad), Currency::Parse(u"350.50").value());
  TUCT_InterneForm f;
  ASSERT_TRUE(f.FRetrieve(nDoklad));
  f.Polozka.Last();
  ASSERT_TRUE(f.FDeletePolozka(true)) << t.session.Messages().toStdString();
  EXPECT_EQ(Suma(t, nDoklad), Currency(100));
}

// What a save refuses: the header's code, text, date and year, a line's amount, its
// accounts and the dimensions its accounts require; each with the focus on its editor.
TEST(UCT_InterneForm, SaveRefusals) {
  struct TCase {
    const char* sNazov;
    std::function<void(TUCT_InterneForm&, TPostingFixture&)> fUprav;
    const char* sSprava;
    const char* sEditor; // object name of the focused editor
  };
  const TCase aCases[] = {
      {"no code", [](TUCT_InterneForm& f, TPostingFixture&) { f.Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("  ")); },
       "Číslo dokladu je povinný údaj !", "refer"},
      {"no text", [](TUCT_InterneForm& f, TPostingFixture&) { f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QString()); },
       "Názov dokladu je povinný údaj !", "DBnazov"},
      {"date of another year", [](TUCT_InterneForm& f, TPostingFixture&) { f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2025, 12, 31)); },
       "Evidenčný dátum je mimo účtovného roka !", "datum"},
      {"amount 0", [](TUCT_InterneForm& f, TPostingFixture&) { f.Polozka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(0)); },
       "Suma riadku je povinný údaj !", "suma"},
      {"no credit account", [](TUCT_InterneForm& f, TPostingFixture&) { f.Polozka.FieldByName(QStringLiteral("dal_ucet")).SetAsInteger(0); },
       "Účet strany DAL je povinný údaj !", "DBdal_ucet_refer"},
      {"employee the debit account requires", [](TUCT_InterneForm& f, TPostingFixture& t) {
         const int n = t.Ucet(QStringLiteral("331001"), {QStringLiteral("p_pracovnik")});
         f.Polozka.FieldByName(QStringLiteral("md_ucet")).SetAsInteger(n);
         f.Polozka.FieldByName(QStringLiteral("md_ucet_refer")).SetAsString(QStringLiteral("331001"));
       },
       "Pre účet \"331001\" číslo pracovníka je povinný údaj !", "DBmd_pracovnik_refer"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TPostingFixture t;
    const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
    TUCT_InterneForm f;
    NovyDoklad(f, t, n518, n211);
    c.fUprav(f, t);
    const int nPred = int(t.session.prompter.aMessages.size());
    EXPECT_FALSE(f.FUpdate(true));
    ASSERT_GT(t.session.prompter.aMessages.size(), nPred);
    EXPECT_EQ(t.session.prompter.aMessages.last().sText, QString::fromUtf8(c.sSprava));
    ASSERT_TRUE(f.focusWidget());
    EXPECT_EQ(f.focusWidget()->objectName(), QString::fromLatin1(c.sEditor));
    EXPECT_EQ(t.session.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.interne_doklady_hlavicka")).toInt(), 0);
    f.FCancel(false);
  }
}

// A line's save names the dimensions its debit account requires one at a time, in
// the document's order and words, with the focus on the missing one's editor, until
// the line has them all.
TEST(UCT_InterneForm, SaveAsksForEachRequiredDimensionInTurn) {
  TPostingFixture t;
  const int nVsetky = t.UcetSoVsetkymi(QStringLiteral("502001"));
  const int n211 = t.Ucet(QStringLiteral("211001")), nZaznam = t.Zaznam(3, QStringLiteral("U01"));
  const struct {
    const char* sPole;
    const char* sSprava;
    const char* sEditor;
  } aRozmery[] = {{"utvar", "útvar", "DBmd_utvar_refer"},
                  {"okruh", "okruh činnosti", "DBmd_okruh_refer"},
                  {"partner", "partner", "DBmd_partner_refer"},
                  {"parznak", "párovací znak", "md_parznak"},
                  {"stroj", "číslo stroja", "DBmd_stroj_refer"},
                  {"skpmat", "skupina materiálu", "DBmd_skpmat_refer"},
                  {"pracovnik", "číslo pracovníka", "DBmd_pracovnik_refer"}};
  TUCT_InterneForm f;
  NovyDoklad(f, t, nVsetky, n211);
  TSYS_DataSet& p = f.Polozka;
  p.FieldByName(QStringLiteral("md_ucet_refer")).SetAsString(QStringLiteral("502001"));
  for (const auto& r : aRozmery) {
    SCOPED_TRACE(r.sPole);
    EXPECT_FALSE(f.FUpdate(true));
    EXPECT_EQ(t.session.prompter.aMessages.last().sText,
              QStringLiteral("Pre účet \"502001\" %1 je povinný údaj !").arg(QString::fromUtf8(r.sSprava)));
    ASSERT_TRUE(f.focusWidget());
    EXPECT_EQ(f.focusWidget()->objectName(), QString::fromLatin1(r.sEditor));
    const QString sPole = QStringLiteral("md_") + QString::fromLatin1(r.sPole);
    if (qstrcmp(r.sPole, "parznak") == 0)
      p.FieldByName(sPole).SetAsString(QStringLiteral("PZ1"));
    else
      p.FieldByName(sPole).SetAsInteger(nZaznam);
  }
  EXPECT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
}

// A posted document shown in its form cannot be switched to editing; a document
// without lines does not post; the journal's form refuses a user's save.
TEST(UCT_InterneForm, PostedDocumentAndJournalLineAreReadOnly) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), QDate(2026, 3, 10), {{Currency(7), n518, n211}});
  const int nPrazdny = t.Doklad(QStringLiteral("ID000002"), QDate(2026, 3, 10), {});
  ASSERT_GT(nPrazdny, 0);
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001"), QStringLiteral("ID000002")}),
            QStringLiteral("Funkcia bola ukončená s chybami !"));
  EXPECT_TRUE(t.Log().contains(QStringLiteral("Chyba|Zaúčtovanie dokladu nebolo úspešné !")));
  EXPECT_EQ(t.Stav(nPrazdny), QStringLiteral("Z"));
  {
    TUCT_InterneForm f;
    ASSERT_TRUE(f.FRetrieve(nDoklad));
    f.show();
    const int nPred = int(t.session.prompter.aMessages.size());
    EXPECT_THROW(f.Hlavicka.Edit(), EAbort);
    EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Browse);
    ASSERT_GT(t.session.prompter.aMessages.size(), nPred);
    EXPECT_EQ(t.session.prompter.aMessages.last().sText,
              QStringLiteral("Doklad už bol účtovaný, nedá sa opravovať ! Pred opravou doklad najskôr stornujte !"));
    // All line editors show whole above the grid.
    QApplication::processEvents();
    EXPECT_EQ(CutWidgets(*f.ScrollBoxR), QStringList());
    const QString sSubor = QDir::temp().filePath(QStringLiteral("kolmarx-interny-doklad.png"));
    EXPECT_TRUE(f.grab().save(sSubor));
  }
  const int nRiadok = t.session.owner
                          .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.dennik WHERE prv_doklad = :d"),
                                 {{QStringLiteral("d"), nDoklad}})
                          .toInt();
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(24, p));
  ASSERT_TRUE(p->FRetrieve(nRiadok));
  EXPECT_FALSE(p->mniNovy->isEnabled());
  EXPECT_FALSE(p->mniKopia->isEnabled());
  p->show();
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(8));
  EXPECT_FALSE(p->FUpdate(true));
  EXPECT_EQ(t.session.prompter.aMessages.last().sText,
            QStringLiteral("Ručné nahrávanie a oprava dokladov denníka nie je povolené !"));
  EXPECT_EQ(t.Dennik(nDoklad), QStringList{QStringLiteral("518001|211001|7.00|1|Z|3")});
  p->FCancel(false);
}

// The partner of either side of a line is picked from the partners (the one partner
// is taken without a window); before, both sides refused: no folder to choose from.
TEST(UCT_InterneForm, PartnerLookupsOfALine) {
  const TSYS_PickSubjekt oldPicker = SYS_PickSubjekt();
  InstallSYS_HladajForm();
  TPostingFixture t;
  const int nPartner = t.Zaznam(11, QStringLiteral("P100"));
  TUCT_InterneForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TPostingFixture::nZlozka));
  ASSERT_TRUE(f.FResetPolozka()) << t.session.Messages().toStdString();
  for (const QString& sPole : {QStringLiteral("md_partner"), QStringLiteral("dal_partner")}) {
    SCOPED_TRACE(sPole.toStdString());
    auto* pEdit = f.findChild<TSYS_ButtonEdit*>(QStringLiteral("DB") + sPole + QStringLiteral("_refer"));
    ASSERT_NE(pEdit, nullptr);
    emit pEdit->Pick();
    EXPECT_EQ(f.Polozka.FieldByName(sPole).AsInteger(), nPartner) << t.session.Messages().toStdString();
    EXPECT_EQ(f.Polozka.FieldByName(sPole + QStringLiteral("_refer")).AsString(), QStringLiteral("P100"));
  }
  f.FCancel(false);
  SYS_PickSubjekt() = oldPicker;
}
