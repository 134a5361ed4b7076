/*
 * Checks the accounting of asset movements from the amounts up to the journal. A kind names item
 * codes, a rule gives the accounts of each item for a kind and a department, and a movement with
 * its amounts turns into records that can then be posted. TMajetok prepares the department and
 * accounts and offers short ways to create kinds and rules, so a test creates the kind first, then
 * its rule, then the movement. The last two tests type into the forms of a kind and of a rule and
 * compare what is stored after saving.
 */
#include "assets/movements/MAJ_Uctovanie.h"
#include "support/ClientSession.h"
#include "support/JednoducheUctovnictvo.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// A client keeping double-entry books with a department, accounts and kinds.
struct TMajetok {
  // Has to stay the first member: the initialisers below call it, and members are initialised in
  // the order of their declaration.
  TClientSession t;
  int nOdbor = t.NovyZaznam(503, 503, {{S("refer"), S("01")}, {S("nazov"), S("Výroba")}});
  int n022 = t.Ucet(S("022100"), 2020);
  int n082 = t.Ucet(S("082100"), 2020);
  int n042 = t.Ucet(S("042100"), 2020);
  int n551 = t.Ucet(S("551100"), 2020);

  // Stores a kind and returns its record number, which the tests check to be above 0. The codes
  // land in numbered fields by position: {"01", "04"} fills polozka1 with "01" and polozka2 with
  // "04".
  int Pohyb(const char* sRefer, const char* sTyp, const char* sUctovny, QList<const char*> aPolozky) {
    QList<std::pair<QString, QVariant>> a{{S("refer"), S(sRefer)}, {S("nazov"), S("Pohyb ") + S(sRefer)},
                                          {S("typ"), S(sTyp)},     {S("uctovny"), S(sUctovny)}};
    for (int i = 0; i < aPolozky.size(); ++i)
      a.append({QStringLiteral("polozka%1").arg(i + 1), S(aPolozky[i])});
    return t.NovyZaznam(504, 504, a);
  }
  // Stores a rule for the kind and the fixture's department. Pair i gives the debit and credit
  // account of the kind's item i + 1, so the pairs have to follow the order in which the kind was
  // given its codes.
  int Pravidlo(int nPohyb, QList<std::pair<int, int>> aUcty) {
    QList<std::pair<QString, QVariant>> a{{S("maj_pohyb"), nPohyb}, {S("maj_odbor"), nOdbor}};
    for (int i = 0; i < aUcty.size(); ++i)
      a.append({{QStringLiteral("pol%1_md").arg(i + 1), aUcty[i].first},
                {QStringLiteral("pol%1_dal").arg(i + 1), aUcty[i].second}});
    return t.NovyZaznam(505, 505, a);
  }
  // "kind:item:amount:debit:credit" of the records, by item.
  QString Zaznamy() {
    // State, storno flag and month follow the accounts, and the records stand in the order of
    // their record numbers. The inner joins drop a record whose kind or account has no row in
    // ksz.subjekty, so such a record would be seen here as missing.
    return t.owner
        .Value(S("SELECT string_agg(concat_ws(':', p.refer, d.polozka, d.hodnota::numeric(19, 2), md.refer, dal.refer, "
                 "d.stav, d.storno, d.mesiac), ' ' ORDER BY d.cislo_subjektu) FROM ksz.maj_uctovne_doklady d "
                 "JOIN ksz.subjekty p ON p.cislo_subjektu = d.maj_pohyb JOIN ksz.subjekty md ON md.cislo_subjektu = d.md "
                 "JOIN ksz.subjekty dal ON dal.cislo_subjektu = d.dal"))
        .toString();
  }
  // Unlike the overload above, this one stores nothing: it fills the data of a movement in memory
  // for a kind that exists already. The March date is where the closing 3 in the texts of Zaznamy
  // comes from.
  TMAJ_Pohyb Pohyb(int nPohyb) {
    TMAJ_Pohyb m;
    m.nPohyb = nPohyb;
    m.nOdbor = nOdbor;
    m.dDatum = QDate(2026, 3, 12);
    m.sDoklad = S("ZAR-1");
    return m;
  }
};

} // namespace

// The value of each item code from the seven amounts of a movement.
TEST(MAJ_Uctovanie, ItemCodesChooseTheAmounts) {
  // The first two amounts are the price before and after, so "04" gives 12500 - 12000 = 500. The
  // fifth and sixth are the monthly depreciation before and after, so "06" and "07" give 150 -
  // 139.20 = 10.80.
  TMAJ_SumyPohybu a{C("12000"), C("12500"), C("3000"), C("9000"), C("139.20"), C("150"), C("417.60")};
  // Codes are matched as whole texts: "1" is not taken for "01", and an empty or unknown code
  // yields 0 instead of an error.
  const std::pair<const char*, const char*> aPripady[] = {
      {"01", "12000"}, {"02", "3000"}, {"03", "9000"}, {"04", "500"}, {"05", "139.20"},
      {"06", "10.80"}, {"07", "10.80"}, {"08", "0"},   {"09", "417.60"}, {"", "0"}, {"10", "0"}, {"1", "0"}};
  for (const auto& [sKod, sHodnota] : aPripady)
    EXPECT_EQ(HodnotaPolozky(S(sKod), a), C(sHodnota)) << sKod;
  // With the two swapped the depreciation falls from 150 to 139.20. The difference moves from "07"
  // to "08" and keeps its minus sign, so a kind holding both codes gets at most one amount that is
  // not 0.
  std::swap(a.nMesacnyPred, a.nMesacnyPo);
  EXPECT_EQ(HodnotaPolozky(S("07"), a), Currency());
  EXPECT_EQ(HodnotaPolozky(S("08"), a), C("-10.80"));
}

// A kind with items "01" and "04" writes the price before and the increase; a
// correction with "07" and "08" writes only the item that is not 0; a later
// depreciation posts by the automatic depreciation's rule under its own kind; a pair
// without a rule is told naming kind and department and writes nothing.
TEST(MAJ_Uctovanie, MovementWritesOneRecordPerNonZeroItem) {
  TMajetok m;
  ASSERT_GT(m.nOdbor, 0) << m.t.Messages().toStdString();
  const int nZvysenie = m.Pohyb("61", "06", "A", {"01", "04"});
  const int nOprava = m.Pohyb("11", "11", "A", {"07", "08"});
  const int nAuto = m.Pohyb("10", "10", "A", {"05"});
  // Gets no rule of its own below; its record can take the accounts only from the rule of kind
  // "10".
  const int nDoucet = m.Pohyb("12", "12", "A", {"05"});
  const int nBezPravidla = m.Pohyb("62", "06", "A", {"01"});
  const int nNeuctovny = m.Pohyb("02", "02", "N", {"01"});
  ASSERT_GT(nNeuctovny, 0) << m.t.Messages().toStdString();
  ASSERT_GT(m.Pravidlo(nZvysenie, {{m.n022, m.n042}, {m.n022, m.n042}}), 0) << m.t.Messages().toStdString();
  ASSERT_GT(m.Pravidlo(nOprava, {{m.n551, m.n082}, {m.n551, m.n082}}), 0) << m.t.Messages().toStdString();
  ASSERT_GT(m.Pravidlo(nAuto, {{m.n551, m.n082}}), 0) << m.t.Messages().toStdString();

  EXPECT_TRUE(KontrolaUctovaniaPohybu(nZvysenie, m.nOdbor, true));
  EXPECT_TRUE(KontrolaUctovaniaPohybu(nNeuctovny, m.nOdbor, true));
  EXPECT_TRUE(m.t.Messages().isEmpty()) << m.t.Messages().toStdString();
  // The last argument decides about the message alone, the answer is false either way. The exact
  // text compared after the second call also proves that the first one left no message behind.
  EXPECT_FALSE(KontrolaUctovaniaPohybu(nBezPravidla, m.nOdbor, false));
  EXPECT_TRUE(m.t.Messages().isEmpty());
  EXPECT_FALSE(KontrolaUctovaniaPohybu(nBezPravidla, m.nOdbor, true));
  EXPECT_EQ(m.t.Messages(), S("Pre pohyb \"62\" a odbor \"01\" nie je nastavený spôsob účtovania !"));

  EXPECT_TRUE(UlozUctovnyZaznamMajetku(m.Pohyb(nZvysenie), {C("12000"), C("12500")}));
  // Only "07" has a value here, 10.80, so the record carries item 1 and there is none for item 2.
  EXPECT_TRUE(UlozUctovnyZaznamMajetku(m.Pohyb(nOprava), {{}, {}, {}, {}, C("139.20"), C("150")}));
  EXPECT_TRUE(UlozUctovnyZaznamMajetku(m.Pohyb(nDoucet), {{}, {}, {}, {}, C("45")}));
  // A result of true does not mean that a record was written: kind "62" has no rule and kind "02"
  // is not posted, and neither appears in the text below.
  EXPECT_TRUE(UlozUctovnyZaznamMajetku(m.Pohyb(nBezPravidla), {C("1000")}));
  EXPECT_TRUE(UlozUctovnyZaznamMajetku(m.Pohyb(nNeuctovny), {C("1000")}));
  EXPECT_EQ(m.Zaznamy(), S("61:1:12000.00:022100:042100:Z:N:3 61:2:500.00:022100:042100:Z:N:3 "
                           "11:1:10.80:551100:082100:Z:N:3 12:1:45.00:551100:082100:Z:N:3"));

  // Single-entry books keep no records: a pair without a rule passes and nothing is written.
  {
    TJednoducheUctovnictvo ju;
    EXPECT_TRUE(KontrolaUctovaniaPohybu(nBezPravidla, m.nOdbor, true));
    EXPECT_TRUE(UlozUctovnyZaznamMajetku(m.Pohyb(nZvysenie), {C("1"), C("2")}));
  }
  // These are the four records written before the block; the saving inside it added none.
  EXPECT_EQ(m.t.owner.Value(S("SELECT count(*) FROM ksz.maj_uctovne_doklady")).toInt(), 4);

  // A second rule of a pair written past the form's look-up is refused by the
  // database's unique index, and nothing of it stays.
  auto z = CreateTriedaZaznam(505);
  ASSERT_TRUE(z->FReset(505));
  z->Pole("maj_pohyb").SetAsInteger(nAuto);
  z->Pole("maj_odbor").SetAsInteger(m.nOdbor);
  z->Pole("pol1_md").SetAsInteger(m.n551);
  z->Pole("pol1_dal").SetAsInteger(m.n082);
  EXPECT_FALSE(z->FUpdate(false));
  EXPECT_TRUE(m.t.Messages().contains(S("maj_uctovanie_pohybov_par"))) << m.t.Messages().toStdString();
  // The three are the rules of kinds "61", "11" and "10" stored at the start of the test.
  EXPECT_EQ(m.t.owner.Value(S("SELECT count(*) FROM ksz.maj_uctovanie_pohybov")).toInt(), 3);
}

// A record of -25.00 posts one journal line of -25.00 from its debit to its credit
// account with the card's unit, activity and machine, and the record is posted.
TEST(MAJ_Uctovanie, RecordPostsOneJournalLineWithTheCardsDimensions) {
  TMajetok m;
  m.t.OtvorenyRokSModulom();
  // Both accounts get the same three settings, as the journal line is expected to carry the unit
  // and the machine on its debit side and its credit side alike.
  m.t.AsOwner(S("UPDATE ksz.uctovny_rozvrh SET p_utvar = 'A', p_okruh = 'A', p_stroj = 'A' "
                "WHERE cislo_subjektu IN (%1, %2)")
                  .arg(m.n551)
                  .arg(m.n082));
  const int nUtvar = m.t.owner.Value(S("INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (3, 'U1', 'Dielňa') "
                                       "RETURNING cislo_subjektu")).toInt();
  m.t.AsOwner(S("INSERT INTO ksz.utvary_hlavicka (cislo_subjektu) VALUES (%1)").arg(nUtvar));
  const int nOkruh = m.t.NovyZaznam(4, 4, {{S("refer"), S("O1")}, {S("nazov"), S("Výroba")}});
  m.t.AsOwner(S("INSERT INTO ksz.utvary_polozka (cislo_subjektu, riadok, okruh) VALUES (%1, 1, %2)").arg(nUtvar).arg(nOkruh));
  const int nStroj = m.t.NovyZaznam(18, 19, {{S("refer"), S("S1")}, {S("nazov"), S("Lis")}});
  const int nOprava = m.Pohyb("11", "11", "A", {"08"});
  ASSERT_GT(m.Pravidlo(nOprava, {{m.n551, m.n082}}), 0) << m.t.Messages().toStdString();
  TMAJ_Pohyb p = m.Pohyb(nOprava);
  p.nUtvar = nUtvar;
  p.nOkruh = nOkruh;
  p.nStroj = nStroj;
  // Item "08" takes 50 - 75 = -25. The amount stays negative up to the journal, with the debit and
  // credit accounts of the rule not exchanged.
  ASSERT_TRUE(UlozUctovnyZaznamMajetku(p, {{}, {}, {}, {}, C("75"), C("50")})) << m.t.Messages().toStdString();
  const int nZaznam = m.t.owner.Value(S("SELECT cislo_subjektu FROM ksz.maj_uctovne_doklady")).toInt();

  auto pPrehlad = TSYS_PrehladRegistry::Instance().Create(S("TMAJ_UctDoklPrehlad"));
  // No window with a list is opened here, so the class and the selection of one record are filled
  // in by hand before posting.
  pPrehlad->nTriedaG = 506;
  pPrehlad->nZlozkaG = 506;
  pPrehlad->aSubjekty = {nZaznam};
  pPrehlad->nPocetSub = 1;
  // The audit rows serve only the failure message below, where they tell why a posting did not go
  // through.
  SYS_AuditLog->StartAudit();
  pPrehlad->FUctuj(true);
  SYS_AuditLog->StopAudit();
  QStringList aLog;
  for (const TAuditRow& r : SYS_AuditLog->Rows())
    aLog << r.sTyp + QLatin1Char('|') + r.sSprava;
  // concat_ws leaves out NULL, so a missing unit, activity or machine shortens the text, and so
  // does a comparison with an empty side. The separator between lines would reveal a second
  // journal line.
  EXPECT_EQ(m.t.owner
                .Value(S("SELECT string_agg(concat_ws('|', d.prv_riadok, md.refer, dal.refer, d.suma::numeric(19, 2), "
                         "u.refer, o.refer, s.refer, d.dal_utvar = d.md_utvar, d.dal_stroj = d.md_stroj, d.datum::date), ';') "
                         "FROM ksz.dennik d JOIN ksz.subjekty md ON md.cislo_subjektu = d.md_ucet "
                         "JOIN ksz.subjekty dal ON dal.cislo_subjektu = d.dal_ucet "
                         "LEFT JOIN ksz.subjekty u ON u.cislo_subjektu = d.md_utvar "
                         "LEFT JOIN ksz.subjekty o ON o.cislo_subjektu = d.md_okruh "
                         "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = d.md_stroj WHERE d.prv_doklad = :d"),
                       {{S("d"), nZaznam}})
                .toString(),
            S("1|551100|082100|-25.00|U1|O1|S1|t|t|2026-03-12"))
      << aLog.join(QLatin1Char('\n')).toStdString();
  // Posting moves the state from "Z", with which the other test sees records written, to "R".
  EXPECT_EQ(m.t.owner.Value(S("SELECT stav FROM ksz.maj_uctovne_doklady")).toString(), S("R"));

}

// A new kind is an inclusion, not posted, no sale, its sale box closed; typed to a
// retirement it may be ticked as a sale, and turned back to another type it is no
// sale any more.
TEST(MAJ_Uctovanie, SaleOnlyForARetirement) {
  TClientSession t;
  std::unique_ptr<TSYS_SubjektForm> f;
  ASSERT_TRUE(CreateTriedaForm(504, f));
  ASSERT_TRUE(f->FReset(504));
  f->resize(760, 360);
  ASSERT_TRUE(TKlavesnica::Zobraz(*f));
  // Reads the value from the form's data set, not from the widget, so the checks see what a save
  // would work with.
  auto Pole = [&f](const char* s) { return f->Hlavicka.FieldByName(S(s)).AsString().trimmed(); };
  EXPECT_EQ(Pole("typ") + Pole("uctovny") + Pole("predaj"), S("01NN"));
  auto* pPredaj = f->findChild<QCheckBox*>(S("predaj"));
  auto* pTyp = f->findChild<QComboBox*>(S("typ"));
  ASSERT_TRUE(pPredaj && pTyp);
  EXPECT_FALSE(pPredaj->isEnabled());
  TKlavesnica::Napis(f->findChild<QWidget*>(S("refer")), S("81"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f->findChild<QWidget*>(S("nazov")), S("Predaj"), TKlavesnica::TOdchod::Tab);
  pTyp->setFocus(Qt::TabFocusReason);
  // Each press moves the choice by one type, so seven of them lead from "01" to "08".
  for (int i = 0; i < 7; ++i)
    QTest::keyClick(pTyp, Qt::Key_Down);
  EXPECT_EQ(Pole("typ"), S("08"));
  ASSERT_TRUE(pPredaj->isEnabled());
  pPredaj->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pPredaj, Qt::Key_Space);
  EXPECT_EQ(Pole("predaj"), S("A"));
  EXPECT_TRUE(f->grab().save(QDir::temp().filePath(S("kolmarx-pohyby.png"))));
  TKlavesnica::Skratka(f.get(), Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(f->Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
  // The query needs no condition because this test stores a single kind; the later save changes
  // the same row.
  EXPECT_EQ(t.owner.Value(S("SELECT typ || predaj || uctovny FROM ksz.maj_pohyby")).toString(), S("08AN"));

  // One step up leads from "08" to "07". The tick is gone from the data set at once, before the
  // second save, so a closed box cannot keep a hidden "A".
  pTyp->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pTyp, Qt::Key_Up);
  EXPECT_EQ(Pole("typ") + Pole("predaj"), S("07N"));
  EXPECT_FALSE(pPredaj->isEnabled());
  TKlavesnica::Skratka(f.get(), Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(t.owner.Value(S("SELECT typ || predaj FROM ksz.maj_pohyby")).toString(), S("07N"));
  f->FCancel(false);
}

// A rule typed in its form: the kind's items shown, the accounts of an item the kind
// has required, a second rule of a pair refused; nothing written by a refusal.
TEST(MAJ_Uctovanie, RuleFormRequiresTheItemsAccountsAndOneRulePerPair) {
  struct TPripad {
    const char* sNazov;
    // Editor names with the text to type, entered in this order and each left by Tab.
    QList<std::pair<const char*, const char*>> aPolia;
    const char* sSprava; // empty: saved
  };
  // A value that is not offered counts as not entered: for kind "02" and for account "022..." the
  // expected message is the one for an empty field. The last case meets the rule for "11" and "01"
  // that the loop stores beforehand.
  const TPripad aPripady[] = {
      {"no kind", {{"DBmaj_odbor_refer", "01"}}, "Číslo pohybu je povinný údaj !"},
      {"no department", {{"DBmaj_pohyb_refer", "61"}}, "Číslo odboru je povinný údaj !"},
      {"second item without debit",
       {{"DBmaj_pohyb_refer", "61"}, {"DBmaj_odbor_refer", "01"}, {"DBpol1_md_refer", "022100"},
        {"DBpol1_dal_refer", "042100"}},
       "2. účtovná položka - účet strany MD je povinný údaj !"},
      {"second item without credit",
       {{"DBmaj_pohyb_refer", "61"}, {"DBmaj_odbor_refer", "01"}, {"DBpol1_md_refer", "022100"},
        {"DBpol1_dal_refer", "042100"}, {"DBpol2_md_refer", "022100"}},
       "2. účtovná položka - účet strany DAL je povinný údaj !"},
      {"both items",
       {{"DBmaj_pohyb_refer", "61"}, {"DBmaj_odbor_refer", "01"}, {"DBpol1_md_refer", "022100"},
        {"DBpol1_dal_refer", "042100"}, {"DBpol2_md_refer", "022100"}, {"DBpol2_dal_refer", "042100"}},
       ""},
      {"a kind that is not posted is not offered", {{"DBmaj_pohyb_refer", "02"}, {"DBmaj_odbor_refer", "01"}},
       "Číslo pohybu je povinný údaj !"},
      {"a synthetic account is not offered",
       {{"DBmaj_pohyb_refer", "61"}, {"DBmaj_odbor_refer", "01"}, {"DBpol1_md_refer", "022..."},
        {"DBpol1_dal_refer", "042100"}},
       "1. účtovná položka - účet strany MD je povinný údaj !"},
      {"the pair again", {{"DBmaj_pohyb_refer", "11"}, {"DBmaj_odbor_refer", "01"}, {"DBpol1_md_refer", "551100"},
        {"DBpol1_dal_refer", "082100"}}, "Táto kombinácia pohybu a odboru už existuje !"},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TMajetok m;
    const int nOprava = m.Pohyb("11", "11", "A", {"07"});
    ASSERT_GT(m.Pohyb("61", "06", "A", {"01", "04"}), 0) << m.t.Messages().toStdString();
    ASSERT_GT(m.Pohyb("02", "02", "N", {"01"}), 0) << m.t.Messages().toStdString();
    ASSERT_GT(m.Pravidlo(nOprava, {{m.n551, m.n082}}), 0) << m.t.Messages().toStdString();
    // Counted after the set-up, so it includes the rule of kind "11"; a refused save has to leave
    // exactly this number.
    const QVariant nPred = m.t.owner.Value(S("SELECT count(*) FROM ksz.maj_uctovanie_pohybov"));
    std::unique_ptr<TSYS_SubjektForm> f;
    ASSERT_TRUE(CreateTriedaForm(505, f));
    ASSERT_TRUE(f->FReset(505));
    f->resize(760, 460);
    ASSERT_TRUE(TKlavesnica::Zobraz(*f));
    for (const auto& [sEditor, sText] : k.aPolia) {
      QWidget* p = f->findChild<QWidget*>(S(sEditor));
      ASSERT_NE(p, nullptr) << sEditor;
      TKlavesnica::Napis(p, S(sText), TKlavesnica::TOdchod::Tab);
    }
    if (!*k.sSprava) {
      EXPECT_TRUE(f->grab().save(QDir::temp().filePath(S("kolmarx-uctovanie-pohybov.png"))));
    }
    // Drops whatever was reported during typing, so that the last message checked below belongs to
    // the save.
    m.t.prompter.aMessages.clear();
    TKlavesnica::Skratka(f.get(), Qt::Key_U, Qt::AltModifier);
    if (!*k.sSprava) {
      EXPECT_EQ(f->Hlavicka.State(), TDataSetState::Browse) << m.t.Messages().toStdString();
      // The third item's debit account is NULL for a kind with two items and concat_ws skips it. A
      // fourth part in the text would mean that an account was stored for an item the kind does
      // not have.
      EXPECT_EQ(m.t.owner.Value(S("SELECT string_agg(concat_ws(':', p.refer, md1.refer, dal2.refer, u.pol3_md), ' ') "
                                  "FROM ksz.maj_uctovanie_pohybov u JOIN ksz.subjekty p ON p.cislo_subjektu = u.maj_pohyb "
                                  "JOIN ksz.subjekty md1 ON md1.cislo_subjektu = u.pol1_md "
                                  "JOIN ksz.subjekty dal2 ON dal2.cislo_subjektu = u.pol2_dal WHERE p.refer = '61'"))
                    .toString(),
                S("61:022100:042100"));
    } else {
      ASSERT_FALSE(m.t.MessageTexts().isEmpty());
      EXPECT_EQ(m.t.MessageTexts().last(), S(k.sSprava));
      EXPECT_EQ(m.t.owner.Value(S("SELECT count(*) FROM ksz.maj_uctovanie_pohybov")), nPred);
    }
    f->FCancel(false);
  }
}
