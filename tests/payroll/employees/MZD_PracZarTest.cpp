#include "payroll/employees/MZD_PracZarForm.h"
#include "payroll/employees/MZD_PracZarZaznam.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TPolia = QList<std::pair<const char*, QVariant>>;

// A firm in payroll month nMesiac of 2026 with its calendar, one unit and one
// employee with his contracts and wage-data records and no contract yet.
struct TZmluvy {
  explicit TZmluvy(int nMesiac = 3, const char* sSpravca = "N") : m(t, nMesiac) {
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET spravca = :s WHERE rok = 2026"), {{S("s"), S(sSpravca)}});
    EXPECT_TRUE(VyplnKalend(S("2026"))) << t.Messages().toStdString();
    nUtvar = m.Register(3, 2026, S("01"));
    t.owner.Exec(S("INSERT INTO ksz.utvary_hlavicka (cislo_subjektu) VALUES (:u)"), {{S("u"), nUtvar}});
    z = m.Zamestnanec(S("000001"));
  }
  // A new line of the employee's contracts record saved by code; false when refused.
  bool Nova(const TPolia& aPolia) {
    auto p = CreateTriedaZaznam(924);
    auto& r = static_cast<TMZD_PracZarZaznam&>(*p);
    if (!r.FRetrieve(z.nZmluvy) || !r.FResetPolozka())
      return false;
    for (const auto& [s, v] : Riadok(aPolia))
      r.PoleRiadku(s).SetValue(v);
    return r.FUpdate(true);
  }
  // An employment relationship from 1 March at 37.75 hours, changed by aZmeny.
  TPolia Riadok(const TPolia& aZmeny) const {
    TPolia a = {{"zmluva", 1},
                {"utvar", nUtvar},
                {"zac_ppv", QDate(2026, 3, 1)},
                {"druh_ppv", m.Druh(S("001"))},
                {"typ_zampom", S("2")},
                {"uvazok", CurrVar(Currency(QStringLiteral("37.75")))}};
    for (const auto& [s, v] : aZmeny) {
      bool bNajdene = false;
      for (auto& [sP, vP] : a)
        if (QLatin1String(sP) == QLatin1String(s)) {
          vP = v;
          bNajdene = true;
        }
      if (!bNajdene)
        a.append({s, v});
    }
    return a;
  }
  QString Text(const char* sSql) {
    return t.owner.Value(S(sSql), {{S("p"), z.nPracovnik}, {S("z"), z.nZmluvy}}).toString();
  }
  // The contract lines: number, main, fund hours/days, month's hours/days, kurzarbeit.
  QString Riadky() {
    return Text("SELECT string_agg(concat_ws('/', zmluva, hlavna, prfohod::numeric(9,2), prfodni::numeric(9,0), "
                "mprfohod::numeric(9,2), mprfodni::numeric(9,0), kurzarbeit), ' ' ORDER BY riadok) "
                "FROM ksz.mzd_zmluvy_polozka WHERE cislo_subjektu = :z");
  }
  // The header's counts and the employee's computed-pay flag.
  QString Hlavicka() {
    return Text("SELECT concat_ws('/', h.neukoncene, h.hlavna, z.mz_vyp) FROM ksz.mzd_zmluvy_hlavicka h "
                "JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = h.pracovnik WHERE h.cislo_subjektu = :z");
  }
  // The income records: class, year, month, contract, stale.
  QString Prijmy() {
    return Text("SELECT string_agg(concat_ws('/', z.trieda, s.rok, h.mesiac, h.zmluva, h.stale), ' ' "
                "ORDER BY h.cislo_subjektu) FROM ksz.mzd_prijem_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
                "JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka WHERE h.pracovnik = :p");
  }
  // The wage-data lines: contract, pocitat_mzdu, sposob.
  QString MzdoveUdaje() {
    return Text("SELECT string_agg(concat_ws('/', p.zmluva, p.pocitat_mzdu, p.sposob), ' ' ORDER BY p.riadok) "
                "FROM ksz.mzd_mzdove_udaje_polozka p JOIN ksz.mzd_mzdove_udaje_hlavicka h USING (cislo_subjektu) "
                "WHERE h.pracovnik = :p");
  }
  QString Vsetko() { return Riadky() + S(" | ") + Hlavicka() + S(" | ") + Prijmy() + S(" | ") + MzdoveUdaje(); }

  TClientSession t;
  TMzdyZamestnanci m;
  int nUtvar = 0;
  TMzdyZamestnanci::TZamestnanec z;
};

// March 2026 has 22 working days; 37.75 weekly hours make 7.55 a day.
const char* const sNovaZmluva = "1/A/166.00/22/166.00/22/A | 1/1/N | 925/2026/3/1/N 926/2026/3/1/A | 1/A/A";
const char* const sNic = " | 0/0/A |  | ";

} // namespace

// A new employment relationship saved by code: its fund of March, the month's
// gross-wage and standing-income records, its wage-data line, the main contract and
// the header's counts, the pay to be computed. What the line's checks refuse writes
// nothing, each with its own message.
TEST(MZD_PracZar, ANewContractLineAndWhatItsChecksRefuse) {
  struct TPripad {
    const char* sNazov;
    TPolia aZmeny;
    const char* sSprava; // nullptr: saved
  };
  const QList<TPripad> aPripady = {
      {"37.75 hours", {}, nullptr},
      {"38.10 hours", {{"uvazok", CurrVar(Currency(QStringLiteral("38.10")))}},
       "Povolené hodnoty pre pracovný úväzok sú XX.00, XX.25, XX.50, XX.75 !"},
      {"7.3 hours", {{"uvazok", CurrVar(Currency(QStringLiteral("7.3")))}},
       "Povolené hodnoty pre pracovný úväzok sú XX.00, XX.25, XX.50, XX.75 !"},
      {"an end before the start", {{"ukon_ppv", QDate(2026, 2, 28)}},
       "Dátum ukončenia PPV je menší ako dátum začiatku PPV !"},
      {"a fixed term before the start", {{"doba_do", QDate(2026, 2, 1)}},
       "Dátum \"Doba určitá do\" je menší ako dátum začiatku PPV !"},
      {"no contract number", {{"zmluva", QVariant()}}, "Číslo zmluvy je povinný údaj !"},
      {"no unit", {{"utvar", QVariant()}}, "Útvar je povinný údaj !"},
      {"no start, which the end check would need", {{"zac_ppv", QVariant()}, {"ukon_ppv", QDate(2026, 2, 1)}},
       "Začiatok PPV je povinný údaj !"},
      {"no kind", {{"druh_ppv", QVariant()}}, "Druh PPV je povinný údaj !"},
      {"an employment relationship of no type", {{"typ_zampom", QVariant()}},
       "Pre pracovný pomer typ zamestnaneckého pomeru je povinný údaj !"},
      {"seasonal work paid as irregular income, the other checks failing too",
       {{"sezonna_praca", S("A")}, {"np", S("A")}, {"uvazok", CurrVar(Currency(QStringLiteral("7.3")))}},
       "Dohodu o pracovnej činnosti na výkon sezónnej práce je povolené nahrať len ako pravidelný príjem !"},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TZmluvy f;
    EXPECT_EQ(f.Nova(k.aZmeny), k.sSprava == nullptr);
    if (k.sSprava) {
      EXPECT_EQ(f.t.MessageTexts().value(f.t.MessageTexts().size() - 1), S(k.sSprava)) << f.t.Messages().toStdString();
      EXPECT_EQ(f.Vsetko(), S(sNic));
    } else {
      EXPECT_EQ(f.t.MessageTexts(), QStringList()) << f.t.Messages().toStdString();
      EXPECT_EQ(f.Vsetko(), S(sNovaZmluva));
    }
  }
}

// A second line of contract number 2 is rolled back whole: the line, its incomes
// and its wage-data line; the first line's are kept.
TEST(MZD_PracZar, ADuplicateContractNumberRollsTheSaveBack) {
  TZmluvy f;
  ASSERT_TRUE(f.Nova({{"zmluva", 2}})) << f.t.Messages().toStdString();
  const QString sPrvy = f.Vsetko();
  EXPECT_EQ(sPrvy, S("2/A/166.00/22/166.00/22/A | 1/2/N | 925/2026/3/2/N 926/2026/3/2/A | 2/A/A"));
  f.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  EXPECT_FALSE(f.Nova({{"zmluva", 2}, {"druh_ppv", f.m.Druh(S("003"))}, {"typ_zampom", QVariant()}}));
  EXPECT_TRUE(f.t.MessageTexts().contains(S("Zmluva č. 2 už existuje !"))) << f.t.Messages().toStdString();
  EXPECT_EQ(f.Vsetko(), QString(sPrvy).replace(S("1/2/N"), S("1/2/A")));
}

// Saved again with the same hours and dates, a line keeps its stored fund and gets
// no second incomes or wage-data line; other hours recompute the fund; a kind
// "001" line of no type of relationship of 2 or 3 is no short-time work.
TEST(MZD_PracZar, ASavedLineAgain) {
  TZmluvy f;
  ASSERT_TRUE(f.Nova({})) << f.t.Messages().toStdString();
  f.t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET prfohod = 1, prfodni = 1"));
  auto p = CreateTriedaZaznam(924);
  auto& r = static_cast<TMZD_PracZarZaznam&>(*p);
  ASSERT_TRUE(r.FRetrieve(f.z.nZmluvy));
  const auto uloz = [&](const TPolia& a) {
    r.Polozka.Edit();
    for (const auto& [s, v] : a)
      r.PoleRiadku(s).SetValue(v);
    EXPECT_TRUE(r.FUpdate(true)) << f.t.Messages().toStdString();
  };
  uloz({{"icpv", S("ICPV1")}});
  EXPECT_EQ(f.Vsetko(), S("1/A/1.00/1/166.00/22/A | 1/1/N | 925/2026/3/1/N 926/2026/3/1/A | 1/A/A"));
  uloz({{"uvazok", CurrVar(Currency(20))}, {"typ_zampom", S("4")}});
  EXPECT_EQ(f.Riadky(), S("1/A/88.00/22/88.00/22/N"));
  // An end in the middle of the month: the fund of its days.
  uloz({{"ukon_ppv", QDate(2026, 3, 13)}});
  EXPECT_EQ(f.Riadky(), S("1/A/40.00/10/88.00/22/N"));
  EXPECT_EQ(f.Prijmy(), S("925/2026/3/1/N 926/2026/3/1/A"));
}

// Field availability: by the line's mode, its kind and switches and, for the dates,
// by the administrator switch and the payroll month (March).
TEST(MZD_PracZar, WhatTheClerkMayChange) {
  using D = TMZD_PracZarZaznam::TDostupnost;
  const auto text = [](const D& d) {
    QString s;
    for (bool b : {d.bZmluva, d.bZaciatok, d.bDruh, d.bNp, d.bKoniec, d.bUvazok, d.bSezonna, d.bTrener, d.bOop,
                   d.bDlhoNezam, d.bVppRucne, d.bUplatnitZp, d.bMinOdvodZp})
      s += b ? QLatin1Char('1') : QLatin1Char('0');
    return s;
  };
  const QDate dMarec(2026, 3, 1), dFebruar(2026, 2, 1), dBez;
  struct TPripad {
    const char* sNazov;
    const char* sSpravca;
    const char* sRezim;
    QDate dZac, dKon;
    const char* sDruh;
    const char* sPrepinace; // bez_uvazku, np, dlho_nezam, sezonna_praca
    const char* sDostupne;  // zmluva zac druh np kon uvazok sez trener oop dn vpp uplZP minZP
  };
  const QList<TPripad> aPripady = {
      {"a new line", "N", "I", dMarec, dBez, "001", "NNNN", "1111110000001"},
      {"an employment relationship of the month", "N", "E", dMarec, dBez, "001", "NNNN", "0111110101011"},
      {"started in February, a clerk", "N", "E", dFebruar, dBez, "001", "NNNN", "0000110101011"},
      {"started in February, the administrator", "A", "E", dFebruar, dBez, "001", "NNNN", "0111110101011"},
      {"started last year, the administrator", "A", "E", QDate(2025, 2, 1), dBez, "001", "NNNN", "0000110101011"},
      {"started in February, no administrator switch", "", "E", dFebruar, dBez, "001", "NNNN", "0111110101011"},
      {"ending in April, a clerk", "N", "E", dMarec, QDate(2026, 4, 15), "001", "NNNN", "0111010101011"},
      {"ending in April, the administrator", "A", "E", dMarec, QDate(2026, 4, 15), "001", "NNNN", "0111110101011"},
      {"without fixed hours", "N", "E", dMarec, dBez, "001", "ANNN", "0111100101011"},
      {"irregular income", "N", "E", dMarec, dBez, "001", "NANN", "0111110100111"},
      {"long-term unemployed", "N", "E", dMarec, dBez, "001", "NNAN", "0111110101001"},
      {"agreement on work activity", "N", "E", dMarec, dBez, "004", "NNNN", "0111111110001"},
      {"agreement on work activity, seasonal", "N", "E", dMarec, dBez, "004", "NNNA", "0111111100001"},
      {"agreement on work performance", "N", "B", dMarec, dBez, "003", "NNNN", "0111110110001"},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TZmluvy f(3, k.sSpravca);
    const int nRiadok = f.m.Zmluva(f.z, 1, S(k.sDruh), k.dZac, k.dKon, Currency(40));
    const QString sP = S(k.sPrepinace);
    f.t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET bez_uvazku = :bez, np = :np, dlho_nezam = :dn, "
                     "sezonna_praca = :sez WHERE cislo_objektu = :r"),
                   {{S("bez"), sP.mid(0, 1)}, {S("np"), sP.mid(1, 1)}, {S("dn"), sP.mid(2, 1)}, {S("sez"), sP.mid(3, 1)},
                    {S("r"), nRiadok}});
    auto p = CreateTriedaZaznam(924);
    auto& r = static_cast<TMZD_PracZarZaznam&>(*p);
    ASSERT_TRUE(r.FRetrieve(f.z.nZmluvy));
    if (QLatin1String(k.sRezim) == QLatin1String("I")) {
      ASSERT_TRUE(r.FResetPolozka());
    }
    EXPECT_EQ(text(r.Dostupnost(S(k.sRezim))), S(k.sDostupne));
  }
}

// Deleting a contract whose results are of the payroll month only: its wage-data
// line and its incomes of every month and year go, and so do the employee's results
// and computed pay of the month, of his other contract too; the other contract
// becomes the main one. Results of another month refuse the deletion.
TEST(MZD_PracZar, DeletingAContractTakesItsRecordsAlong) {
  TZmluvy f;
  ASSERT_TRUE(f.Nova({})) << f.t.Messages().toStdString();
  ASSERT_TRUE(f.Nova({{"zmluva", 2}, {"druh_ppv", f.m.Druh(S("003"))}, {"typ_zampom", QVariant()}, {"uvazok", CurrVar(Currency(10))}}))
      << f.t.Messages().toStdString();
  // Incomes of contract 1 in February and in last year's December.
  for (const auto& [nRok, nMesiac] : QList<std::pair<int, int>>{{2026, 2}, {2025, 12}}) {
    const int n = f.m.Register(925, nRok, S("P"));
    f.t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) "
                     "VALUES (:n, :p, 1, :m, 'N')"),
                   {{S("n"), n}, {S("p"), f.z.nPracovnik}, {S("m"), nMesiac}});
  }
  const Currency nula;
  for (int nZmluva : {1, 2})
    f.m.Vysledok(f.z, 2026, 3, nZmluva, S("001"), nula, nula, nula, nula);
  f.t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik) VALUES (:n, 3, :p)"),
                 {{S("n"), f.m.Register(931, 2026, S("V"))}, {S("p"), f.z.nPracovnik}});
  const auto vysledky = [&] {
    return f.Text("SELECT concat_ws('/', (SELECT count(*) FROM ksz.mzd_uvazok WHERE pracovnik = :p), "
                  "(SELECT count(*) FROM ksz.mzd_vypocet WHERE pracovnik = :p), "
                  "(SELECT count(*) FROM ksz.subjekty WHERE zlozka IN (925, 926, 930, 931)))");
  };
  ASSERT_EQ(vysledky(), S("2/1/9"));
  f.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));

  auto p = CreateTriedaZaznam(924);
  auto& r = static_cast<TMZD_PracZarZaznam&>(*p);
  ASSERT_TRUE(r.FRetrieve(f.z.nZmluvy));
  ASSERT_TRUE(r.Polozka.Locate(S("zmluva"), 1));
  // A result of February refuses it, with nothing deleted.
  f.m.Vysledok(f.z, 2026, 2, 1, S("001"), nula, nula, nula, nula);
  EXPECT_FALSE(r.FDeletePolozka(true));
  EXPECT_EQ(f.t.MessageTexts().value(0),
            S("Na zmluvu č. 1 už bola vypočítaná mzda v období inom ako je aktuálne, vymazanie nie je povolené !"));
  EXPECT_EQ(vysledky(), S("3/1/10"));
  f.t.owner.Exec(S("DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM ksz.mzd_uvazok "
                   "WHERE mesiac = 2)"));
  f.t.prompter.aMessages.clear();

  ASSERT_TRUE(r.FDeletePolozka(true)) << f.t.Messages().toStdString();
  EXPECT_EQ(f.Riadky(), S("2/A/44.00/22/44.00/22/N"));
  EXPECT_EQ(f.Hlavicka(), S("1/2/N"));
  EXPECT_EQ(f.Prijmy(), S("925/2026/3/2/N 926/2026/3/2/A"));
  EXPECT_EQ(f.MzdoveUdaje(), S("2/A/A"));
  EXPECT_EQ(vysledky(), S("0/0/2"));
}

// The clerk opens the employee's contracts, adds a line and types it, each editor
// left by Tab or by Enter: the kind typed by its code proposes the type of
// relationship, the full 40 weekly hours become 0, and the save does what a save by
// code does. Hours of 7.3 are refused with the line kept in edit and nothing
// written. Both ways give the same.
TEST(MZD_PracZar, TypedIntoTheFormAsAClerkDoes) {
  const QString sVysledok = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TZmluvy f;
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(924, p)) << f.t.Messages().toStdString();
    auto* pForm = dynamic_cast<TMZD_PracZarForm*>(p.get());
    ASSERT_NE(pForm, nullptr);
    ASSERT_TRUE(p->FRetrieve(f.z.nZmluvy)) << f.t.Messages().toStdString();
    ASSERT_TRUE(TKlavesnica::Zobraz(*p));
    EXPECT_FALSE(p->mniNovy->isEnabled());
    EXPECT_FALSE(p->mniKopia->isEnabled());
    const auto napis = [&](QWidget* pEditor, const char* sText) { TKlavesnica::Napis(pEditor, S(sText), odchod); };
    const auto riadok = [&](const char* sUvazok) {
      TKlavesnica::Skratka(p.get(), Qt::Key_N, Qt::ControlModifier);
      ASSERT_EQ(pForm->Polozka.State(), TDataSetState::Insert) << f.t.Messages().toStdString();
      napis(pForm->DBZmluva, "1");
      napis(pForm->DBUtvar, "01");
      napis(pForm->DBZac_ppv, "01.03.2026");
      napis(pForm->DBDruh_ppv, "001");
      EXPECT_EQ(pForm->Polozka.FieldByName(S("typ_zampom")).AsString(), S("2"));
      napis(pForm->DBUvazok, sUvazok);
    };
    riadok("7,3");
    TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(f.t.MessageTexts().value(f.t.MessageTexts().size() - 1),
              S("Povolené hodnoty pre pracovný úväzok sú XX.00, XX.25, XX.50, XX.75 !"));
    EXPECT_EQ(pForm->Polozka.State(), TDataSetState::Insert);
    EXPECT_EQ(f.Vsetko(), S(sNic));
    // The year's full weekly hours of an employment relationship are kept as 0.
    napis(pForm->DBUvazok, "40");
    EXPECT_EQ(pForm->Polozka.FieldByName(S("uvazok")).AsCurrency(), Currency());
    napis(pForm->DBUvazok, "37,75");
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(p->grab().save(QDir::temp().filePath(S("kolmarx-pracovne-zaradenie.png"))));
    }
    TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << f.t.Messages().toStdString();
    EXPECT_EQ(p->Hlavicka.FieldByName(S("hlavna")).AsInteger(), 1);
    sVysledok = f.Vsetko();
    p->hide();
  });
  EXPECT_EQ(sVysledok, S(sNovaZmluva));
}

// The switches of a new line in the form follow each other as the clerk sets them:
// an agreement on work activity offers seasonal work and the agreements' item;
// seasonal work claims that item and closes it, a coach is no seasonal worker; an
// employment relationship proposes its type, which irregular income clears along
// with the relief, opening the manual report; without fixed hours the hours are 0
// and closed. Seasonal work paid as irregular income is refused at the save.
TEST(MZD_PracZar, TheSwitchesFollowEachOther) {
  TZmluvy f;
  TMZD_PracZarForm form;
  ASSERT_TRUE(form.FRetrieve(f.z.nZmluvy)) << f.t.Messages().toStdString();
  ASSERT_TRUE(form.FResetPolozka()) << f.t.Messages().toStdString();
  TSYS_DataSet& r = form.Polozka;
  const auto pole = [&r](const char* s) { return r.FieldByName(S(s)).AsString(); };
  const auto nastav = [&r](const char* s, const char* sHodnota) { r.FieldByName(S(s)).SetAsString(S(sHodnota)); };
  const auto otvoreny = [](TSYS_DataEditor* p) { return p->Link().CanModify(); };
  r.FieldByName(S("zmluva")).SetAsInteger(1);
  r.FieldByName(S("utvar")).SetAsInteger(f.nUtvar);
  r.FieldByName(S("zac_ppv")).SetAsDate(QDate(2026, 3, 1));

  form.FillLookup(&r, S("druh_ppv"), f.m.Druh(S("004")));
  EXPECT_TRUE(otvoreny(form.DBSezonna_praca));
  EXPECT_TRUE(otvoreny(form.DBVynimka_DP));
  EXPECT_FALSE(otvoreny(form.DBDlho_nezam));
  EXPECT_FALSE(otvoreny(form.DBUplatnit_zp));
  EXPECT_EQ(pole("typ_zampom"), QString());
  nastav("sezonna_praca", "A");
  EXPECT_EQ(pole("vynimka_dp"), S("A"));
  EXPECT_FALSE(otvoreny(form.DBVynimka_DP));
  nastav("trener", "A");
  EXPECT_EQ(pole("sezonna_praca") + pole("vynimka_dp"), S("NN"));
  EXPECT_TRUE(otvoreny(form.DBVynimka_DP));
  nastav("vynimka_dp", "A");
  EXPECT_EQ(pole("neuplatnit_min_odvod_zp") + pole("trener"), S("AN"));

  form.FillLookup(&r, S("druh_ppv"), f.m.Druh(S("001")));
  EXPECT_EQ(pole("typ_zampom") + pole("vynimka_dp") + pole("neuplatnit_min_odvod_zp"), S("2NN"));
  EXPECT_TRUE(otvoreny(form.DBDlho_nezam));
  EXPECT_FALSE(otvoreny(form.DBVynimka_DP));
  nastav("np", "A");
  EXPECT_EQ(pole("typ_zampom") + pole("dlho_nezam"), S("N"));
  EXPECT_FALSE(otvoreny(form.DBDlho_nezam));
  EXPECT_TRUE(otvoreny(form.DBVpp_rucne));
  nastav("vpp_rucne", "A");
  nastav("np", "N");
  EXPECT_EQ(pole("vpp_rucne"), S("N"));
  EXPECT_FALSE(otvoreny(form.DBVpp_rucne));
  r.FieldByName(S("uvazok")).SetAsCurrency(Currency(20));
  nastav("bez_uvazku", "A");
  EXPECT_EQ(r.FieldByName(S("uvazok")).AsCurrency(), Currency());
  EXPECT_FALSE(otvoreny(form.DBUvazok));

  nastav("typ_zampom", "2");
  nastav("sezonna_praca", "A");
  nastav("np", "A");
  EXPECT_FALSE(form.FUpdate(true));
  EXPECT_EQ(f.t.MessageTexts().value(f.t.MessageTexts().size() - 1),
            S("Dohodu o pracovnej činnosti na výkon sezónnej práce je povolené nahrať len ako pravidelný príjem !"));
  EXPECT_EQ(f.Vsetko(), S(sNic));
}
