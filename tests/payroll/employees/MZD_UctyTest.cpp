#include "money/HlavneOkno.h"
#include "payroll/employees/MZD_MzdoveUdajeUcetForm.h"
#include "payroll/employees/MZD_UctyForm.h"
#include "payroll/employees/MZD_UctyZaznam.h"
#include "payroll/inputs/MZD_ZrazkyZaznam.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/Klavesnica.h"
#include "support/MzdyZrazky.h"
#include "support/TestVerzia.h"
#include "system/shell/SYS_MainForm.h"
#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A valid domestic account number.
const char* sUcet = "19-1234567805";

struct TUcty {
  TUcty() : m(s, 5) {
    nPracovnik = m.Zamestnanec(S("Novák"));
    nUcty = s.owner.Value(S("SELECT cislo_subjektu FROM ksz.mzd_ucty_hlavicka WHERE pracovnik = :p"),
                          {{S("p"), nPracovnik}})
                .toInt();
    nBanka = s.owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 10 AND refer = '0900'")).toInt();
  }
  TClientSession s;
  TMzdyZrazky m;
  int nPracovnik = 0, nUcty = 0, nBanka = 0;

  // Adds the account line of code sKod; false when the record refused it.
  bool Pridaj(const QString& sKod, const QString& sCislo, int nKodBanky, const QString& sIban) {
    TMZD_UctyZaznam z;
    z.Vytvor();
    EXPECT_TRUE(z.FRetrieve(nUcty));
    EXPECT_TRUE(z.FResetPolozka());
    z.PoleRiadku("kod").SetAsString(sKod);
    z.PoleRiadku("cislo_uctu").SetAsString(sCislo);
    SetOdkaz(z.Polozka, S("kod_banky"), nKodBanky);
    z.PoleRiadku("iban").SetAsString(sIban);
    return z.FUpdate(true);
  }
  QString Ucty() {
    return s.owner
        .Value(S("SELECT string_agg(concat_ws('|', kod, coalesce(cislo_uctu, ''), coalesce(iban, '')), ' ' "
                 "ORDER BY riadok) FROM ksz.mzd_ucty_polozka WHERE cislo_subjektu = :u"),
               {{S("u"), nUcty}})
        .toString();
  }
};

} // namespace

// An account number with a bank gets its Slovak IBAN before it is saved; an IBAN
// alone is enough and is kept in capitals; without an IBAN the number, its bank and
// its check are required. A refused line writes nothing.
TEST(MZD_Ucty, AccountValidationAndTheIban) {
  ASSERT_TRUE(KontrolaCislaUctu(S(sUcet)));
  const QString sIban = GetIBANUctu(S(sUcet), S("0900"));
  ASSERT_TRUE(sIban.startsWith(S("SK"))) << sIban.toStdString();
  QString sMale = sIban.toLower();
  sMale.insert(4, QLatin1Char(' '));
  struct TPripad {
    const char* sNazov;
    QString sCislo;
    bool bBanka;
    QString sIban;
    QStringList aSpravy;
    QString sUlozene;
  };
  const QList<TPripad> aPripady = {
      {"number and bank", S(sUcet), true, {}, {}, S("M1|") + S(sUcet) + S("|") + sIban},
      {"an IBAN alone, typed in small letters", {}, false, sMale, {}, S("M1||") + sIban},
      {"nothing", {}, false, {}, {S("Číslo účtu je povinný údaj !")}, {}},
      {"a number without a bank", S(sUcet), false, {}, {S("Kód banky je povinný údaj !")}, {}},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TUcty t;
    t.m.NastavMzVyp(t.nPracovnik, S("A"));
    EXPECT_EQ(t.Pridaj(S("M1"), k.sCislo, k.bBanka ? t.nBanka : 0, k.sIban), !k.sUlozene.isEmpty());
    EXPECT_EQ(t.s.MessageTexts(), k.aSpravy);
    EXPECT_EQ(t.Ucty(), k.sUlozene);
    // A saved account marks the employee's pay to be computed again; a refused one does not.
    EXPECT_EQ(t.m.MzVyp(t.nPracovnik), k.sUlozene.isEmpty() ? S("A") : S("N"));
  }
  // A number failing its check is refused after the check's own warning.
  TUcty t;
  EXPECT_FALSE(t.Pridaj(S("M1"), S("19-1234567890"), t.nBanka, {}));
  EXPECT_EQ(t.s.MessageTexts().size(), 1);
  EXPECT_EQ(t.Ucty(), QString());
}

// The account Z1 of a standing deduction cannot be deleted while a deduction line of
// the employee (designation Z, ordinal 1) names it; once that line is gone it can.
// The net-pay account M1 is named by no deduction and goes.
TEST(MZD_Ucty, AnAccountADeductionUsesIsNotDeleted) {
  TUcty t;
  const int nDm = t.m.BankovaZrazka(S("Z"), S("487"));
  ASSERT_TRUE(t.Pridaj(S("M1"), S(sUcet), t.nBanka, {})) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Pridaj(S("Z1"), S(sUcet), t.nBanka, {})) << t.s.Messages().toStdString();
  // The deduction of a month of the year before, ordinal 1; another of ordinal 2.
  const int nMinuly = t.m.Hlavicka(934, t.nPracovnik, 11, 2025);
  TMZD_ZrazkyZaznam zrazky(TMZD_ZrazkyZaznam::Pravidelne());
  zrazky.Vytvor();
  ASSERT_TRUE(zrazky.FRetrieve(nMinuly));
  for (int nPc : {1, 2}) {
    ASSERT_TRUE(zrazky.FResetPolozka());
    SetOdkaz(zrazky.Polozka, S("dm"), nDm);
    zrazky.PoleRiadku("pc").SetAsInteger(nPc);
    zrazky.PoleRiadku("suma").SetAsCurrency(Currency(20));
    ASSERT_TRUE(zrazky.FUpdate(true)) << t.s.Messages().toStdString();
  }
  TMZD_UctyZaznam ucty;
  ucty.Vytvor();
  ASSERT_TRUE(ucty.FRetrieve(t.nUcty));
  const auto vymaz = [&](const char* sKod) {
    EXPECT_TRUE(ucty.Polozka.Locate(S("kod"), S(sKod)));
    return ucty.FDeletePolozka(true);
  };
  EXPECT_FALSE(vymaz("Z1"));
  // The refusal first, then the framework's word that the line was restored.
  EXPECT_EQ(t.s.MessageTexts().value(0), S("Riadok nie je povolené vymazať !"));
  EXPECT_EQ(t.Ucty(), S("M1|") + S(sUcet) + S("|") + GetIBANUctu(S(sUcet), S("0900")) + S(" Z1|") + S(sUcet) + S("|") +
                          GetIBANUctu(S(sUcet), S("0900")));
  ASSERT_TRUE(zrazky.Polozka.Locate(S("pc"), 1));
  ASSERT_TRUE(zrazky.FDeletePolozka(true)) << t.s.Messages().toStdString();
  t.s.prompter.aMessages.clear();
  t.m.NastavMzVyp(t.nPracovnik, S("A"));
  EXPECT_TRUE(vymaz("Z1")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.m.MzVyp(t.nPracovnik), S("N"));
  EXPECT_TRUE(vymaz("M1")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Ucty(), QString());
}

// The bank-account dialog of a deduction's account, typed as a user types it:
// account number, bank code, OK; the account is stored under its code with its
// IBAN, and the dialog opened again shows it.
TEST(MZD_Ucty, TheBankAccountDialogStoresTheAccountOfItsCode) {
  TUcty t;
  TMZD_MzdoveUdajeUcetForm d;
  ASSERT_TRUE(d.Nacitaj(t.nPracovnik, S("Z"), 1)) << t.s.Messages().toStdString();
  EXPECT_FALSE(d.MaUcet());
  d.show();
  ASSERT_TRUE(TKlavesnica::Zobraz(d));
  TKlavesnica::Napis(d.DBCislo_uctu, S(sUcet), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(d.DBKod_banky_refer, S("0900"), TKlavesnica::TOdchod::Tab);
  EXPECT_EQ(d.tblUcet.FieldByName(S("KOD_BANKY")).AsInteger(), t.nBanka) << t.s.Messages().toStdString();
  EXPECT_TRUE(d.grab().save(QDir::temp().filePath(S("kolmarx-bankovy-ucet.png"))));
  QTest::mouseClick(d.btnOK, Qt::LeftButton);
  EXPECT_FALSE(d.isVisible()) << t.s.Messages().toStdString();
  const QString sIban = GetIBANUctu(S(sUcet), S("0900"));
  EXPECT_EQ(t.Ucty(), S("Z1|") + S(sUcet) + S("|") + sIban);
  TMZD_MzdoveUdajeUcetForm znova;
  ASSERT_TRUE(znova.Nacitaj(t.nPracovnik, S("Z"), 1));
  EXPECT_TRUE(znova.MaUcet());
  EXPECT_EQ(znova.tblUcet.FieldByName(S("IBAN")).AsString(), sIban);
  // An empty dialog stays open with the refusal.
  TMZD_MzdoveUdajeUcetForm prazdny;
  ASSERT_TRUE(prazdny.Nacitaj(t.nPracovnik, S("Z"), 2));
  prazdny.show();
  t.s.prompter.aMessages.clear();
  QTest::mouseClick(prazdny.btnOK, Qt::LeftButton);
  EXPECT_TRUE(prazdny.isVisible());
  EXPECT_EQ(t.s.MessageTexts(), QStringList{S("Číslo účtu je povinný údaj !")});
  prazdny.hide();
}

// The accounts' form opened from the catalogue: a line's number changed by keys and
// saved gets its IBAN anew; no new record, copy or new line is offered.
TEST(MZD_Ucty, TheAccountsFormTypedAsAClerkDoes) {
  TUcty t;
  ASSERT_TRUE(t.Pridaj(S("M1"), {}, 0, GetIBANUctu(S(sUcet), S("0900"))));
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(929, p));
  auto* f = dynamic_cast<TMZD_UctyForm*>(p.get());
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->FRetrieve(t.nUcty)) << t.s.Messages().toStdString();
  f->resize(1000, 560);
  ASSERT_TRUE(TKlavesnica::Zobraz(*f));
  EXPECT_FALSE(f->mniNovy->isEnabled());
  EXPECT_FALSE(f->mniR_Novy->isEnabled());
  // The IBAN cleared, the number and bank typed instead.
  TKlavesnica::Prepis(f->DBIban, S(" "));
  TKlavesnica::Napis(f->DBIban, QString(), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f->DBCislo_uctu, S(sUcet), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f->findChild<QWidget*>(S("DBkod_banky_refer")), S("0200"), TKlavesnica::TOdchod::Tab);
  EXPECT_TRUE(f->grab().save(QDir::temp().filePath(S("kolmarx-bankove-ucty.png"))));
  TKlavesnica::Skratka(f, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(f->Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Ucty(), S("M1|") + S(sUcet) + S("|") + GetIBANUctu(S(sUcet), S("0200")));
  f->hide();
}

namespace {

// What the deductions' and accounts' classes are in the catalogue.
QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(
      c, {
             "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
             "WHERE cislo_triedy IN (929, 933, 934)",
             "SELECT string_agg(s.typ || ':' || s.zlozka, ' ' ORDER BY s.typ, s.zlozka) FROM ksz.strom s "
             "WHERE s.modul = 5",
             "SELECT string_agg(row_to_json(v)::text || '>' || (SELECT string_agg(cislo_zlozky::text, ',') "
             "FROM ksz.vztahy_zlozky z WHERE z.cislo_vztahu = v.cislo_vztahu), E'\\n' ORDER BY cislo_vztahu) "
             "FROM ksz.vztahy v WHERE v.trieda IN (929, 933, 934)",
         });
}

} // namespace

// Opening a database made before the deductions' and accounts' windows brings them
// as a new database has them; run again, the upgrade changes nothing.
TEST(MZD_Ucty, UpgradeBringsTheWindowsOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(S("TMZD_PravZrazForm"))) << sNovy.toStdString();
  const QString sPred = S(
      "UPDATE ksz.triedy SET trieda_form = NULL, trieda_prehlad = NULL, tabulka_polozka = NULL "
      "WHERE cislo_triedy IN (929, 933, 934);"
      "DELETE FROM ksz.strom WHERE modul = 5 AND zlozka IN (929, 933, 934);"
      "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (92901, 93301, 93401);"
      "DELETE FROM ksz.vztahy WHERE cislo_vztahu IN (92901, 93301, 93401);"
      "UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta';");
  owner.ExecScript(sPred + S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
                             "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                             "INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '1')"));
  ASSERT_NE(Katalog(owner), sNovy);
  for (int i = 0; i < 2; ++i) {
    if (i == 1)
      owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta'"));
    t.prompter.aMessages.clear();
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(Katalog(owner), sNovy);
    if (i == 1)
      continue;
    // The clerk opens each list from the payroll's menu.
    for (const auto& [nZlozka, sObrazok] : {std::pair{933, "mesacne-zrazky"}, std::pair{934, "pravidelne-zrazky-zoznam"},
                                           std::pair{929, "bankove-ucty-zoznam"}}) {
      TSYS_PrehladGridForm* p = okno.Otvor(nZlozka);
      ASSERT_NE(p, nullptr) << nZlozka << t.Messages().toStdString();
      EXPECT_EQ(p->nTriedaG, nZlozka);
      QMdiSubWindow* pOkno = okno.form->mdiArea->activeSubWindow();
      ASSERT_NE(pOkno, nullptr);
      pOkno->resize(1100, 360);
      EXPECT_TRUE(pOkno->grab().save(QDir::temp().filePath(S("kolmarx-") + S(sObrazok) + S(".png"))));
    }
  }
}

// The list: one row per employee with his net-pay account; an employee removed in an
// earlier year is gone, one removed in a later year stays.
TEST(MZD_Ucty, TheListShowsTheNetPayAccount) {
  TUcty t;
  ASSERT_TRUE(t.Pridaj(S("Z1"), S(sUcet), t.nBanka, {}));
  ASSERT_TRUE(t.Pridaj(S("M1"), S(sUcet), t.nBanka, {}));
  const int nBezUctu = t.m.Zamestnanec(S("Horák"));
  const int nOdisiel = t.m.Zamestnanec(S("Kováč"));
  t.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rok_vymaz = 2025 WHERE cislo_subjektu = :p"), {{S("p"), nOdisiel}});
  t.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rok_vymaz = 2027 WHERE cislo_subjektu = :p"), {{S("p"), nBezUctu}});
  std::unique_ptr<TSYS_PrehladGridForm> prehlad = TSYS_PrehladRegistry::Instance().Create(S("TMZD_UctyPrehlad"));
  ASSERT_NE(prehlad, nullptr);
  prehlad->nZlozkaG = prehlad->nTriedaG = 929;
  ASSERT_TRUE(prehlad->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  QStringList a;
  for (prehlad->Hlavicka.First(); !prehlad->Hlavicka.Eof(); prehlad->Hlavicka.Next()) {
    QStringList r;
    for (const char* s : {"pracovnik_refer", "m1_cislo_uctu", "m1_kod_banky", "m1_iban"})
      r << prehlad->Hlavicka.FieldByName(S(s)).AsString().trimmed();
    a << r.join(S("|"));
  }
  a.sort();
  EXPECT_EQ(a, (QStringList{S("Horák|||"), S("Novák|") + S(sUcet) + S("|0900|") + GetIBANUctu(S(sUcet), S("0900"))}));
  EXPECT_FALSE(prehlad->mniNovy->isEnabled());
  EXPECT_FALSE(prehlad->mniVymaz->isEnabled());
}
