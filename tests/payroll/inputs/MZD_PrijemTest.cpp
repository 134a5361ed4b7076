#include "payroll/inputs/MZD_HrubeMzdyForm.h"
#include "payroll/inputs/MZD_HrubeMzdyPrehlad.h"
#include "payroll/inputs/MZD_PrijemZaznam.h"
#include "support/MzdyPrijmy.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// The wage types the lines of these tests take, besides the delivered 170, 180,
// 190 and 251: the hourly wage plain and with its 35 % supplement, the rate of the
// monthly wage, a typed rate with 25 %, piece rates, fixed rates per day and per
// hour, the minimum hourly wage, a wage type without a day count and the 13th and
// 14th salary.
struct TDruhy {
  explicit TDruhy(TMzdyPrijmy& p) {
    p.DruhMzdy(905, S("120"), S("3"), S("35"));
    p.DruhMzdy(905, S("121"), S("3"));
    p.DruhMzdy(905, S("122"), S("2"));
    p.DruhMzdy(905, S("123"), S("1"), S("25"));
    p.DruhMzdy(905, S("124"), S("M"));
    p.DruhMzdy(905, S("125"), S("M"), S("50"));
    p.DruhMzdy(905, S("171"), S("7"), S("12.5"));
    p.DruhMzdy(905, S("172"), S("6"), S("5"));
    p.DruhMzdy(905, S("173"), S("6"), S("-5"));
    p.DruhMzdy(905, S("174"), S("5"));
    p.DruhMzdy(905, S("181"), S("1"));
    p.DruhMzdy(905, S("150"), S("1"), QString(), S("1"));
    p.DruhMzdy(905, S("151"), S("1"), QString(), S("2"));
    p.DruhMzdy(906, S("160"), S("1"), QString(), S("3"));
  }
};

QString Text(const Currency& c) { return c.ToNumeric(); }

// The rate of a line as it is kept, six decimals.
QString Sadzba(const TSYS_Field& f) {
  const qint64 n = TMZD_PrijemZaznam::Sadzba(f);
  return QStringLiteral("%1.%2").arg(n / 1000000).arg(n % 1000000, 6, 10, QLatin1Char('0'));
}

// A new line of record r with wage type sDm chosen as a pick chooses it.
void NovyRiadok(TMzdyPrijmy& p, TMZD_PrijemZaznam& r, const char* sDm) {
  ASSERT_TRUE(r.FResetPolozka()) << p.s.Messages().toStdString();
  if (!*sDm)
    return;
  const int nDm = p.Druh(S(sDm));
  ASSERT_GT(nDm, 0) << sDm;
  SetOdkaz(r.Polozka, S("dm"), nDm);
  ASSERT_TRUE(r.VyberDruhMzdy(nDm)) << p.s.Messages().toStdString();
}

void Vycisti(TMzdyPrijmy& p) {
  p.s.prompter.aMessages.clear();
  SYS_Error->Reset();
}

int Riadky(TMzdyPrijmy& p) { return p.s.owner.Value(S("SELECT count(*) FROM ksz.mzd_prijem_polozka")).toInt(); }

} // namespace

// A wage type chosen for a line brings the month's working days and the rate of
// its kind; leaving the days, the hours and the quantity computes hours and
// amount. May 2026 has 21 working days, so the 30-hour contract's fund is 126 h.
TEST(MZD_Prijem, LineCalculatorsByTheWageTypesRateKind) {
  TMzdyPrijmy p(5);
  TDruhy druhy(p);
  p.s.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET min_hod_mzda = 5.51 WHERE rok = 2026"));
  const QString sMinHod = S("5.5100");
  const int nHlavicka = p.Hlavicka(925, 5);
  struct TPripad {
    const char* sNazov;
    const char* sDm;
    const char* sSadzba; // typed over the chosen rate; null: as chosen
    const char* sDni;    // typed and left; null: the chosen
    const char* sHodiny; // typed and left; null: untouched
    const char* sMnozstvo;
    QString sOcakSadzba, sOcakDni, sOcakHodiny, sOcakSuma;
    QStringList aSpravy;
  };
  const QString sNic;
  const QList<TPripad> aPripady = {
      {"hourly wage with a 35 % supplement", "120", nullptr, nullptr, "6", nullptr, S("9.400000"), S("21.0000"),
       S("6.0000"), S("19.7400"), {}},
      {"three days of the fund give 18 hours, the amount stays", "121", nullptr, "3", nullptr, nullptr, S("9.400000"),
       S("3.0000"), S("18.0000"), sNic, {}},
      {"6.8 hours become 7.0 with the notice", "121", nullptr, nullptr, "6.8", nullptr, S("9.400000"), S("21.0000"),
       S("7.0000"), S("65.8000"), {S("Úprava hodín na celé pol-hodiny !")}},
      {"6.7 hours become 6.5", "121", nullptr, nullptr, "6.7", nullptr, S("9.400000"), S("21.0000"), S("6.5000"),
       S("61.1000"), {S("Úprava hodín na celé pol-hodiny !")}},
      {"7.5 hours stay without a notice", "121", nullptr, nullptr, "7.5", nullptr, S("9.400000"), S("21.0000"),
       S("7.5000"), S("70.5000"), {}},
      {"the monthly wage over the fund in hours", "122", nullptr, nullptr, "63", nullptr, S("7.936508"), S("21.0000"),
       S("63.0000"), S("500.0000"), {}},
      {"a typed rate of 10 with 25 % for 8 hours", "123", "10", nullptr, "8", nullptr, S("10.000000"), S("21.0000"),
       S("8.0000"), S("20.0000"), {}},
      {"a piece rate pays the quantity, not the hours", "124", nullptr, nullptr, "8", "4", S("1.000000"), S("21.0000"),
       S("8.0000"), S("4.0000"), {}},
      {"a piece rate of 0.35 with 50 % is cut and rounded", "125", "0.35", nullptr, nullptr, "1", S("0.350000"),
       S("21.0000"), sNic, S("0.1800"), {}},
      {"a fixed rate per day pays the days", "171", nullptr, "3", "18", nullptr, S("12.500000"), S("3.0000"),
       S("18.0000"), S("37.5000"), {}},
      {"a fixed rate per hour pays the hours", "172", nullptr, nullptr, "4", nullptr, S("5.000000"), S("21.0000"),
       S("4.0000"), S("20.0000"), {}},
      {"a negative fixed rate gives none", "173", nullptr, nullptr, "4", nullptr, S("0.000000"), S("21.0000"),
       S("4.0000"), S("0.0000"), {}},
      // Its rate is compared with the year's configuration below.
      {"the year's minimum hourly wage", "174", nullptr, nullptr, nullptr, nullptr, sNic, S("21.0000"), sNic, sNic,
       {}},
      {"paid time off takes no hours and asks for its calendar days", "251", nullptr, "2", nullptr, nullptr,
       S("0.000000"), S("2.0000"), S("0.0000"), sNic,
       {S("Treba uviesť počet kalendárnych dní pracovného voľna !")}},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    Vycisti(p);
    const std::unique_ptr<TMZD_PrijemZaznam> r = p.Zaznam(925, nHlavicka);
    NovyRiadok(p, *r, k.sDm);
    if (k.sSadzba)
      r->PoleRiadku("sadzba").SetAsCurrency(C(k.sSadzba));
    if (k.sDni) {
      r->PoleRiadku("dni").SetAsCurrency(C(k.sDni));
      r->DniZadane();
    }
    if (k.sHodiny) {
      r->PoleRiadku("hodiny").SetAsCurrency(C(k.sHodiny));
      r->HodinyZadane();
    }
    if (k.sMnozstvo) {
      r->PoleRiadku("mnozstvo").SetAsCurrency(C(k.sMnozstvo));
      r->MnozstvoZadane();
    }
    const auto cislo = [&](const char* s) {
      const TSYS_Field& f = r->PoleRiadku(s);
      return f.IsNull() ? QString() : Text(f.AsCurrency());
    };
    if (k.sDm != QLatin1String("174"))
      EXPECT_EQ(Sadzba(r->PoleRiadku("sadzba")), k.sOcakSadzba);
    else
      EXPECT_EQ(Text(r->PoleRiadku("sadzba").AsCurrency()), sMinHod);
    EXPECT_EQ(cislo("dni"), k.sOcakDni);
    EXPECT_EQ(cislo("hodiny"), k.sOcakHodiny);
    EXPECT_EQ(cislo("suma"), k.sOcakSuma);
    EXPECT_EQ(p.s.MessageTexts(), k.aSpravy);
  }
  // The rate a percentage pays: cut down to thousandths, then rounded to cents.
  EXPECT_EQ(TMZD_PrijemZaznam::Percentom(9400000, C("35")), C("3.29"));
  EXPECT_EQ(TMZD_PrijemZaznam::Percentom(10000000, C("25")), C("2.5"));
  EXPECT_EQ(TMZD_PrijemZaznam::Percentom(3333300, C("50")), C("1.67"));
}

// A line saved with the gross wages of May: each refusal names what to correct and
// writes nothing; a saved line marks the pay to be computed again.
TEST(MZD_Prijem, LineChecksBeforeTheSave) {
  TMzdyPrijmy p(5);
  TDruhy druhy(p);
  const int nHlavicka = p.Hlavicka(925, 5);
  // The wage type 181 posts to an account that asks for a unit; 190 to one asking
  // for an activity; 170 to one asking for a machine.
  const int nUtvar = p.s.Ucet(S("521001"), 2026), nOkruh = p.s.Ucet(S("521002"), 2026),
            nStroj = p.s.Ucet(S("521003"), 2026);
  for (const auto& [sPriznak, nUcet] : QList<std::pair<const char*, int>>{
           {"p_utvar", nUtvar}, {"p_okruh", nOkruh}, {"p_stroj", nStroj}})
    p.s.owner.Exec(S("UPDATE ksz.uctovny_rozvrh SET ") + S(sPriznak) + S(" = 'A' WHERE cislo_subjektu = :u"),
                   {{S("u"), nUcet}});
  for (const auto& [sDm, nUcet] : QList<std::pair<const char*, int>>{{"181", nUtvar}, {"190", nOkruh}, {"170", nStroj}})
    p.s.owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET ucet = :u WHERE cislo_subjektu = :d"),
                   {{S("u"), nUcet}, {S("d"), p.Druh(S(sDm))}});
  struct TPripad {
    const char* sNazov;
    const char* sDm;
    QDate dDatum;
    const char* sDni;
    bool bUctovat; // the year's payroll is posted, in double-entry books
    QStringList aSpravy;
    int nStroj; // of the saved line
  };
  const QDate dMaj(2026, 5, 15);
  const QList<TPripad> aPripady = {
      {"a wage type that needs no days", "181", dMaj, "0", false, {}, 0},
      {"the first day of the month", "181", QDate(2026, 5, 1), "1", false, {}, 0},
      {"the last day of the month", "181", QDate(2026, 5, 31), "2.5", false, {}, 0},
      {"a day of April", "181", QDate(2026, 4, 30), "1", false, {S("Uvedený dátum je mimo aktuálneho mesiaca !")}, 0},
      {"a day of June", "181", QDate(2026, 6, 1), "1", false, {S("Uvedený dátum je mimo aktuálneho mesiaca !")}, 0},
      {"days worked are required", "180", dMaj, "0", false, {S("Treba uviesť počet odpracovaných dní !")}, 0},
      {"days to a tenth", "181", dMaj, "2.3", false, {S("Počet dní treba uviesť s presnosťou na 0.5 dní !")}, 0},
      {"days to a tenth on a day of April", "181", QDate(2026, 4, 1), "2.3", false,
       {S("Uvedený dátum je mimo aktuálneho mesiaca !"), S("Počet dní treba uviesť s presnosťou na 0.5 dní !")}, 0},
      {"no wage type", "", dMaj, "1", false, {S("Druh mzdy je povinný údaj !")}, 0},
      {"no date", "181", QDate(), "1", false, {S("Dátum je povinný údaj !")}, 0},
      {"the account's unit left empty", "181", dMaj, "1", true, {S("Pre účet \"521001\" útvar je povinná položka !")}, 0},
      {"the account's activity left empty", "190", dMaj, "1", true,
       {S("Pre účet \"521002\" okruh činnosti je povinná položka !")}, 0},
      {"the account's unit unchecked while not posted", "181", dMaj, "1", false, {}, 0},
      {"a machine the account asks for is marked as missing", "170", dMaj, "1", true, {}, -1},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    p.s.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET uctovat = :u WHERE rok = 2026"),
                   {{S("u"), k.bUctovat ? S("A") : S("N")}});
    SYS_Global->SetPU(k.bUctovat);
    p.Vypocitana();
    const int nPred = Riadky(p);
    Vycisti(p);
    const std::unique_ptr<TMZD_PrijemZaznam> r = p.Zaznam(925, nHlavicka);
    NovyRiadok(p, *r, k.sDm);
    r->PoleRiadku("datum").SetAsDate(k.dDatum);
    r->PoleRiadku("dni").SetAsCurrency(C(k.sDni));
    const bool bUlozeny = r->FUpdate(true);
    EXPECT_EQ(bUlozeny, k.aSpravy.isEmpty());
    EXPECT_EQ(p.s.MessageTexts(), k.aSpravy);
    EXPECT_EQ(Riadky(p), nPred + (bUlozeny ? 1 : 0));
    EXPECT_EQ(p.MzVyp(), bUlozeny ? S("N") : S("A"));
    if (bUlozeny) {
      EXPECT_EQ(p.s.owner.Value(S("SELECT coalesce(stroj, 0) FROM ksz.mzd_prijem_polozka ORDER BY cislo_objektu DESC "
                                  "LIMIT 1")).toInt(),
                k.nStroj);
    }
  }
  SYS_Global->SetPU(false);
}

// A new line of gross wages is dated the month's last day; a contract whose pay is
// not computed takes no new line.
TEST(MZD_Prijem, NewLinesAndAContractNotComputed) {
  TMzdyPrijmy p(2);
  const int nMzdy = p.Hlavicka(925, 2), nPrijmy = p.Hlavicka(926, 2);
  const std::unique_ptr<TMZD_PrijemZaznam> r = p.Zaznam(926, nPrijmy);
  ASSERT_TRUE(r->FResetPolozka());
  EXPECT_EQ(r->PoleRiadku("datum").AsDate(), QDate(2026, 2, 28));
  // Standing incomes keep the days typed when a wage type is chosen.
  r->PoleRiadku("dni").SetAsCurrency(C("4"));
  const int nDm = p.Druh(S("170"));
  SetOdkaz(r->Polozka, S("dm"), nDm);
  ASSERT_TRUE(r->VyberDruhMzdy(nDm));
  EXPECT_EQ(Text(r->PoleRiadku("dni").AsCurrency()), S("4.0000"));
  ASSERT_TRUE(r->FUpdate(true)) << p.s.Messages().toStdString();
  EXPECT_EQ(p.s.owner.Value(S("SELECT concat_ws('|', h.stale, h.dohoda_odp_d1, p.datum, p.dni) FROM "
                              "ksz.mzd_prijem_hlavicka h JOIN ksz.mzd_prijem_polozka p USING (cislo_subjektu) "
                              "WHERE h.cislo_subjektu = :h"),
                            {{S("h"), nPrijmy}})
                .toString(),
            S("A|2026-02-28|4.0000"));
  EXPECT_EQ(p.s.owner.Value(S("SELECT stale || dohoda_odp_d1 || dohoda_odp_d31 FROM ksz.mzd_prijem_hlavicka "
                              "WHERE cislo_subjektu = :h"),
                            {{S("h"), nMzdy}})
                .toString(),
            S("NNN"));
  p.s.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET pocitat_mzdu = 'N'"));
  for (const auto& [nTrieda, nHlavicka, sSprava] : QList<std::tuple<int, int, const char*>>{
           {925, nMzdy, "Zmluva je uzavretá, nahrávanie hrubej mzdy nie je povolené (počítať mzdu = nie) !"},
           {926, nPrijmy, "Zmluva je uzavretá, nahrávanie pravidelných príjmov nie je povolené (počítať mzdu = nie) !"}}) {
    Vycisti(p);
    const std::unique_ptr<TMZD_PrijemZaznam> z = p.Zaznam(nTrieda, nHlavicka);
    EXPECT_FALSE(z->FResetPolozka());
    EXPECT_EQ(p.s.MessageTexts(), QStringList{S(sSprava)});
  }
}

// In the June payroll April's records are closed: no edit, no new line, no
// deletion; June's line goes and the pay is to be computed again. A record of an
// earlier year is closed whatever its month.
TEST(MZD_Prijem, AClosedMonthIsReadOnly) {
  TMzdyPrijmy p(6);
  const int nApril = p.Hlavicka(925, 4), nAprilStale = p.Hlavicka(926, 4), nJun = p.Hlavicka(925, 6);
  const int nDm = p.Druh(S("180"));
  for (const int n : {nApril, nAprilStale, nJun})
    p.s.owner.Exec(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, datum, dm, dni, suma) "
                     "VALUES (:h, 1, '2026-04-30', :dm, 1, 100)"),
                   {{S("h"), n}, {S("dm"), nDm}});
  p.Vypocitana();
  const auto pokus = [&](const std::function<void()>& f) {
    Vycisti(p);
    try {
      f();
    } catch (const EAbort&) {
    }
    return p.s.MessageTexts();
  };
  const QStringList aOprava{S("Záznam je v uzavretom období, oprava nie je povolená !")};
  const std::unique_ptr<TMZD_PrijemZaznam> r = p.Zaznam(925, nApril, true);
  EXPECT_EQ(pokus([&] { r->Hlavicka.Edit(); }), aOprava);
  EXPECT_EQ(pokus([&] { r->Polozka.Edit(); }), aOprava);
  EXPECT_FALSE(r->Polozka.Editing());
  EXPECT_EQ(pokus([&] { EXPECT_FALSE(r->FResetPolozka()); }),
            QStringList{S("Mesiac apríl je uzavretý, nahrávanie hrubej mzdy nie je povolené !")});
  EXPECT_EQ(pokus([&] { EXPECT_FALSE(r->FDeletePolozka(true)); }),
            QStringList{S("Záznam je v uzavretom období, vymazanie nie je povolené !")});
  const std::unique_ptr<TMZD_PrijemZaznam> s = p.Zaznam(926, nAprilStale, true);
  EXPECT_EQ(pokus([&] { EXPECT_FALSE(s->FResetPolozka()); }),
            QStringList{S("Mesiac apríl je uzavretý, nahrávanie pravidelných príjmov nie je povolené !")});
  EXPECT_EQ(Riadky(p), 3);
  EXPECT_EQ(p.MzVyp(), S("A"));

  const std::unique_ptr<TMZD_PrijemZaznam> j = p.Zaznam(925, nJun, true);
  EXPECT_TRUE(pokus([&] { EXPECT_TRUE(j->FDeletePolozka(true)); }).isEmpty()) << p.s.Messages().toStdString();
  EXPECT_EQ(Riadky(p), 2);
  EXPECT_EQ(p.MzVyp(), S("N"));

  p.s.owner.Exec(S("UPDATE ksz.subjekty SET rok = 2025 WHERE cislo_subjektu = :h"), {{S("h"), nJun}});
  p.s.owner.Exec(S("UPDATE ksz.mzd_prijem_hlavicka SET mesiac = 12 WHERE cislo_subjektu = :h"), {{S("h"), nJun}});
  const std::unique_ptr<TMZD_PrijemZaznam> d = p.Zaznam(925, nJun, true);
  EXPECT_EQ(pokus([&] { d->Hlavicka.Edit(); }), aOprava);
}

// The wage-type pick of the gross wages offers the 13th salary only in the May
// payroll and the 14th only in the November one; the standing incomes never.
TEST(MZD_Prijem, WageTypePickByPayrollMonth) {
  TMzdyPrijmy p(5);
  TDruhy druhy(p);
  const int nMzdy = p.Hlavicka(925, 5), nPrijmy = p.Hlavicka(926, 5);
  const auto ponuka = [&](int nTrieda, int nHlavicka, int nMesiac) {
    p.s.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = :m WHERE rok = 2026"), {{S("m"), QString::number(nMesiac)}});
    std::unique_ptr<TSYS_SubjektForm> f;
    EXPECT_TRUE(CreateTriedaForm(nTrieda, f));
    EXPECT_TRUE(f->FRetrieve(nHlavicka)) << p.s.Messages().toStdString();
    EXPECT_TRUE(f->BeforeCiselnik(S("dm")));
    TSYS_Params params = f->GetFilterParams();
    return p.s.module.SQLConnect
        .Value(S("SELECT string_agg(rtrim(subjekty.refer), ',' ORDER BY subjekty.refer) FROM ksz.subjekty subjekty "
                 "WHERE subjekty.zlozka IN (905, 906) AND rtrim(subjekty.refer) IN ('121', '150', '151', '160')") +
                   f->GetFilterCiselnik(),
               params)
        .toString();
  };
  EXPECT_EQ(ponuka(925, nMzdy, 5), S("121,150,160"));
  EXPECT_EQ(ponuka(925, nMzdy, 8), S("121,160"));
  EXPECT_EQ(ponuka(925, nMzdy, 11), S("121,151,160"));
  for (const int nMesiac : {5, 8, 11})
    EXPECT_EQ(ponuka(926, nPrijmy, nMesiac), S("121,160")) << nMesiac;
}

// The agreement's days: "Označiť celý mesiac" marks the contract's days of the
// month; a save whose lines count other days than marked warns and goes on.
TEST(MZD_Prijem, AgreementDaysOfTheMonth) {
  TMzdyPrijmy p(5);
  p.m.Zmluva(p.z, 2, S("003"), QDate(2026, 5, 10), QDate(2026, 5, 20));
  p.m.MzdoveUdaje(p.z, 2, S("A"));
  const int nPoistovna = p.m.Register(918, 0, S("25"));
  p.s.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET zdr_poist = :z"), {{S("z"), nPoistovna}});
  const int nDohoda = p.Hlavicka(925, 5, 2), nZmluva = p.Hlavicka(925, 5, 1);
  const auto oznacene = [&](int nHlavicka) {
    const std::unique_ptr<TMZD_PrijemZaznam> r = p.Zaznam(925, nHlavicka);
    r->Hlavicka.Edit();
    r->OznacCelyMesiac();
    QStringList a;
    for (int d = 1; d <= 31; ++d)
      if (r->Hlavicka.FieldByName(QStringLiteral("dohoda_odp_d%1").arg(d)).AsString() == QLatin1String("A"))
        a << QString::number(d);
    EXPECT_EQ(r->PocetDniDohody(), a.size());
    EXPECT_TRUE(r->FUpdate(true)) << p.s.Messages().toStdString();
    return a.join(QLatin1Char(','));
  };
  EXPECT_EQ(oznacene(nDohoda), S("10,11,12,13,14,15,16,17,18,19,20"));
  QStringList aMesiac;
  for (int d = 1; d <= 31; ++d)
    aMesiac << QString::number(d);
  EXPECT_EQ(oznacene(nZmluva), aMesiac.join(QLatin1Char(',')));

  const int nDm = p.Druh(S("180"));
  for (const auto& [sDni, bVarovanie] : QList<std::pair<const char*, bool>>{{"5", true}, {"6.5", false}}) {
    SCOPED_TRACE(sDni);
    Vycisti(p);
    const std::unique_ptr<TMZD_PrijemZaznam> r = p.Zaznam(925, nDohoda);
    EXPECT_EQ(r->Pole("dohoda").AsString() + r->Pole("zp").AsString(), S("AnoAno"));
    ASSERT_TRUE(r->FResetPolozka());
    SetOdkaz(r->Polozka, S("dm"), nDm);
    r->PoleRiadku("dni").SetAsCurrency(C(sDni));
    ASSERT_TRUE(r->FUpdate(true)) << p.s.Messages().toStdString();
    EXPECT_EQ(p.s.MessageTexts(),
              bVarovanie ? QStringList{S("Počet skutočne odpracovaných dní sa nerovná počtu dní na položkách hrubej mzdy !")}
                         : QStringList());
  }
}

// The overview of the gross wages: by default the current payroll month's headers
// of contracts not ended before it, with the lines' sums and the contract's data.
TEST(MZD_Prijem, OverviewOfTheMonthAndOpenContracts) {
  TMzdyPrijmy p(5);
  p.m.Zmluva(p.z, 2, S("003"), QDate(2026, 1, 1), QDate(2026, 4, 30));
  const int nMaj = p.Hlavicka(925, 5), nApril = p.Hlavicka(925, 4), nUkoncena = p.Hlavicka(925, 5, 2);
  p.s.owner.Exec(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, datum, dni, hodiny, suma) "
                   "VALUES (:h, 1, '2026-05-04', 1, 6, 50), (:h, 2, '2026-05-05', 2.5, 12, 75.25)"),
                 {{S("h"), nMaj}});
  TMZD_HrubeMzdyPrehlad prehlad;
  prehlad.nZlozkaG = prehlad.nTriedaG = 925;
  const auto zoznam = [&] {
    EXPECT_TRUE(prehlad.FRetrieve(QString(), false)) << p.s.Messages().toStdString();
    QStringList a;
    for (prehlad.Hlavicka.First(); !prehlad.Hlavicka.Eof(); prehlad.Hlavicka.Next())
      a << prehlad.Hlavicka.FieldByName(S("cislo_subjektu")).AsString();
    a.sort();
    return a;
  };
  EXPECT_EQ(zoznam(), QStringList{QString::number(nMaj)});
  EXPECT_EQ(prehlad.lblObdobie->text(), S("Aktuálne obdobie miezd: máj 2026"));
  const auto pole = [&](const char* s) { return prehlad.Hlavicka.FieldByName(S(s)).DisplayText(); };
  EXPECT_EQ(QStringList({pole("pracovnik_refer"), pole("mesiac"), pole("sucet_dni"), pole("sucet_hodiny"),
                         pole("sucet_suma"), pole("druh_ppv_nazov"), pole("zmluva_zac_ppv")})
                .join(QLatin1Char('|')),
            S("E1|máj|3,5|18,0|125,25|Pracovný pomer|01.01.2026"));
  prehlad.chkAkt->setChecked(false);
  QStringList aObe{QString::number(nMaj), QString::number(nApril)};
  aObe.sort();
  EXPECT_EQ(zoznam(), aObe);
  prehlad.chkNeukoncene->setChecked(false);
  prehlad.chkAkt->setChecked(true);
  QStringList aMaj{QString::number(nMaj), QString::number(nUkoncena)};
  aMaj.sort();
  EXPECT_EQ(zoznam(), aMaj);
  // A removed employee is listed no more.
  p.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rok_vymaz = 2026"));
  EXPECT_EQ(zoznam(), QStringList());
}
