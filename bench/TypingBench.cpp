// Documents typed line by line as their forms save them (headless through their
// records): a bank statement of lines with 20 % VAT and expenditures in turn, an
// issued and a received invoice of lines with 20 % VAT, a cash receipt of lines with
// 20 % VAT and transfers in turn, an input VAT document of lines with 20 % VAT, a
// stock receipt of a material a line (among 5 000, the unit typed, as a material
// without a card in the store takes it) and an employee's gross wages of the month
// (a dated line of days and hours of an hourly wage type a line, in the month's
// header the contract's save made), each line entered (a new line, its fields) and
// saved on its own. For documents of 1 000 and 10 000 lines (default; the first
// argument gives the longest): the round trips and statements of the first two and
// the last two lines typed, their mean over the document, and the time of the first
// and the last 100 line saves with their ratio. KOLMARX_BENCH_STOPA=n prints the
// statements of line n of each document.
// The same lines typed through each document's form, shown offscreen, as a user types
// them (each editor given its text by keys and left by Tab, the codes of partners,
// accounts, VAT codes, templates, materials, units and wage types typed, Ctrl+N for
// the next line, Alt+U to save the last), for documents of 100, 1 000 and, when
// longer ones are asked for, of the longest: the same figures, counted on the
// session's connection, beside the record path's, and the form's save (Alt+U). In
// the "vyber" run the codes are picked from each look-up editor's list by keys
// instead (Ctrl+Enter, the arrows, Enter). Through the bench's delaying proxy
// (KOLMARX_BENCH_PROXY) the form's run gives the median time per typed line of three
// documents. KOLMARX_BENCH_PARTNEROV=n gives the partners' folder n partners more
// (Q00001 ..., listed after the one the lines take), the long list a pick opens.
//   bench_typing [lines of the longest document] [zaznam|formular|vyber] [kind]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchSklad.h"
#include "BenchTrips.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "invoices/received/UCT_EZavZaznam.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "invoices/issued/UCT_EpohForm.h"
#include "invoices/received/UCT_EZavForm.h"
#include "money/bank/UCT_BankaForm.h"
#include "money/cash/UCT_PokladnaForm.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "payroll/inputs/MZD_HrubeMzdyForm.h"
#include "payroll/inputs/MZD_PrijemZaznam.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/TestUcet.h"
#include "support/VyberZoZoznamu.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "vat/UCT_VstDanForm.h"
#include "warehouse/documents/SKL_DokladyForm.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/navigation/SYS_Folders.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace {

struct TSession : TBenchSession {
  int nKod = 0, nKodVst = 0, nPartner = 0, nZlozka = 0, nPokladna = 0, nVynosy = 0, nNaklady = 0, nKontacia = 0;
  // The store's receipt kind, unit and materials; the gross wages' header of June and
  // its hourly wage type.
  int nPohyb = 0, nMj = 0, nMzdy = 0, nDruhMzdy = 0;
  std::vector<int> aMaterialy;

  // The store of the stock benchmarks with its 5 000 materials, its prices set by
  // hand (no line's save asks about the invoiced price, which the lines reach only
  // with the last).
  void Sklad() {
    owner.ExecScript(sSkladZaklad + QStringLiteral(
        "INSERT INTO ksz.skl_konfig (rok, cenove_rucne) VALUES (2026, 'A') ON CONFLICT (rok) DO UPDATE SET cenove_rucne = 'A'"));
    nPohyb = owner.Value(QStringLiteral("SELECT max(cislo_subjektu) FROM ksz.skl_druhy_pohybov")).toInt();
    nMj = owner.Value(QStringLiteral("SELECT max(cislo_subjektu) FROM ksz.skl_mj")).toInt();
    const TSYS_Result r = owner.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.skl_material ORDER BY cislo_subjektu"));
    for (int i = 0; i < r.RowCount(); ++i)
      aMaterialy.push_back(static_cast<int>(r.AsInteger(i, 0)));
  }

  // The payroll in June: the employee "E1" on a contract of 30 weekly hours at 9.40
  // an hour, the month's working-time fund from the calendar, the wage type "121"
  // paid by the hourly wage, and his gross wages' header of June, made as the
  // contract's save makes it.
  void Mzdy() {
    TMzdyZamestnanci m(owner, 6);
    const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(QStringLiteral("E1"));
    m.Zmluva(z, 1, QStringLiteral("001"), QDate(2026, 1, 1), QDate(), Currency(30));
    m.MzdoveUdaje(z, 1, QStringLiteral("A"), Currency(1000), Currency(QStringLiteral("9.40")));
    if (!VyplnKalend(QStringLiteral("2026")) || !PrepPrFond())
      throw EKolmar(QStringLiteral("the calendar of 2026 was not made"));
    nDruhMzdy = m.DruhMzdy(905, QStringLiteral("121"), QStringLiteral("3"));
    const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(925);
    p->bCisloPriUlozeni = true;
    if (!p->FReset(925, QStringLiteral("2026")))
      throw EKolmar(QStringLiteral("no new gross wages' header"));
    p->Pole("pracovnik").SetAsInteger(z.nPracovnik);
    p->Pole("zmluva").SetAsInteger(1);
    p->Pole("mesiac").SetAsInteger(6);
    if (!p->FUpdate(true, QStringLiteral("2026")))
      throw EKolmar(QStringLiteral("the gross wages' header was not saved"));
    nMzdy = p->nCislo_subjektu;
  }

  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2026, 'A', '006');"
        "INSERT INTO ksz.firma (rok, firma_nazov) VALUES (2026, 'Vzorová firma s.r.o.') ON CONFLICT (rok) DO NOTHING"));
    nKod = KodDPH(TestUcet(owner, QStringLiteral("343020"), 2020));
    nVynosy = TestUcet(owner, QStringLiteral("604001"), 2020);
    nNaklady = TestUcet(owner, QStringLiteral("518001"), 2020);
    nPartner = Zaznam(11, QStringLiteral("P0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, ico, dic, icdph, dni_splatnosti) "
                              "VALUES (:p, 'Partner', '12345678', '2020123456', 'SK2020123456', 14)"),
               {{QStringLiteral("p"), nPartner}});
    if (const int nViac = qEnvironmentVariableIntValue("KOLMARX_BENCH_PARTNEROV"); nViac > 0)
      owner.Exec(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                "SELECT 11, 2026, 'Q' || lpad(i::text, 5, '0'), 'Partner ' || i, 0, 0 "
                                "FROM generate_series(1, :n) i RETURNING cislo_subjektu) "
                                "INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov) SELECT cislo_subjektu, 'Partner' FROM s"),
                 {{QStringLiteral("n"), nViac}});
    // The input side's 20 % code, the expense template of the input VAT document's lines.
    nKodVst = Zaznam(26, QStringLiteral("921"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, 'VST')"),
               {{QStringLiteral("c"), nKodVst}});
    owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                              "VALUES (:c, 1, '2025-01-01', 20, :u)"),
               {{QStringLiteral("c"), nKodVst}, {QStringLiteral("u"), TestUcet(owner, QStringLiteral("343010"), 2020)}});
    nKontacia = Zaznam(18, QStringLiteral("K518"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
               {{QStringLiteral("k"), nKontacia}});
    owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet) VALUES (:k, 1, 0, :u)"),
               {{QStringLiteral("k"), nKontacia}, {QStringLiteral("u"), nNaklady}});
    // The documents' rounding template and the year's accounts of customers, suppliers,
    // advances and money in transit.
    const int nKontZaokr = Zaznam(18, QStringLiteral("KZAOKR"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
               {{QStringLiteral("k"), nKontZaokr}});
    owner.Exec(QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, kont_zaokr, ucet_odb, ucet_dod, ucet_ces, ucet_pospred, "
                              "ucet_pospred_dph) VALUES (2026, :k, :o, :d, :c, :p, :p) ON CONFLICT (rok) DO UPDATE SET "
                              "kont_zaokr = excluded.kont_zaokr, ucet_odb = excluded.ucet_odb, ucet_dod = excluded.ucet_dod, "
                              "ucet_ces = excluded.ucet_ces, ucet_pospred = excluded.ucet_pospred, "
                              "ucet_pospred_dph = excluded.ucet_pospred_dph"),
               {{QStringLiteral("k"), nKontZaokr},
                {QStringLiteral("o"), TestUcet(owner, QStringLiteral("311001"), 2020)},
                {QStringLiteral("d"), TestUcet(owner, QStringLiteral("321001"), 2020)},
                {QStringLiteral("c"), TestUcet(owner, QStringLiteral("261001"), 2020)},
                {QStringLiteral("p"), TestUcet(owner, QStringLiteral("314001"), 2020)}});
    nZlozka = CreateZlozka(QStringLiteral("Bankový účet 01"), QStringLiteral("BV01#####"), 2, 1, 1,
                           QStringLiteral("A"), QStringLiteral("N"));
    if (nZlozka <= 0)
      throw EKolmar(QStringLiteral("the account's folder was not made"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_ucty (cislo_subjektu, mena, iban, swift, preddef, ucet, zlozka_bv, "
                              "poc_stav_tm, poc_stav_cm, datum) VALUES (:b, :m, 'SK3111000000002612345678', 'TATRSKBX', "
                              "'A', :u, :z, 0, 0, DATE '2026-01-01')"),
               {{QStringLiteral("b"), Zaznam(14, QStringLiteral("01"))},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()},
                {QStringLiteral("u"), TestUcet(owner, QStringLiteral("221001"), 2020)},
                {QStringLiteral("z"), nZlozka}});
    nPokladna = CreateZlozka(QStringLiteral("Pokladňa 01"), QStringLiteral("PD01#####"), 1, 2, 1, QStringLiteral("A"),
                             QStringLiteral("N"));
    if (nPokladna <= 0)
      throw EKolmar(QStringLiteral("the desk's folder was not made"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.pokladne (cislo_subjektu, mena, ucet, zlozka_pk, poc_stav_tm, poc_stav_cm, "
                              "datum) VALUES (:p, :m, :u, :z, 0, 0, DATE '2026-01-01')"),
               {{QStringLiteral("p"), Zaznam(21, QStringLiteral("01"))},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()},
                {QStringLiteral("u"), TestUcet(owner, QStringLiteral("211001"), 2020)},
                {QStringLiteral("z"), nPokladna}});
  }
};

struct TRiadky {
  std::vector<qint64> aTrips, aPrikazy;
  std::vector<double> aMs;
  // The program's own processor time of each line: what the client spends, apart
  // from waiting for the server (and from the server's work, on this machine).
  std::vector<double> aCpuMs;
};

// Milliseconds of processor time this thread has used.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A kind of document: its new record, ready for its first line, and the fields of
// its line i.
// its line i; the same document in its form, shown, its header typed, and the keys
// of its line i; the table its lines are saved in.
struct TDruh {
  const char* sNazov;
  std::function<std::unique_ptr<TSYS_DokladZaznam>(TSession&)> fDoklad;
  std::function<void(TSYS_DokladZaznam&, TSession&, int)> fRiadok;
  std::function<std::unique_ptr<TSYS_DokladForm>(TSession&)> fFormular;
  std::function<void(TSYS_DokladForm&, int)> fKlavesy;
  const char* sTabulkaRiadkov;
  // What the kind needs beyond the documents' common data, made in each session.
  void (TSession::*fPriprav)() = nullptr;
};

using TOdchod = TKlavesnica::TOdchod;

// Codes picked from the look-up list instead of typed (the bench's "vyber" run).
bool bVyberZoZoznamu = false;
// The schema owner's connection of the session typed into.
TSYS_Connection* pVlastnik = nullptr;

// The code sKod picked from look-up editor p's list by keys (VyberZoZoznamu): the
// user knows which folder holds the code; the bench reads it aside, by the schema
// owner, outside the trips counted.
void VyberKod(TSYS_ButtonEdit* p, const QString& sKod) {
  QStringList aZlozkyKodu;
  if (pVlastnik) {
    const TSYS_Result r = pVlastnik->Exec(QStringLiteral("SELECT DISTINCT z.nazov FROM ksz.subjekty s "
                                                         "JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka WHERE s.refer = :r"),
                                          {{QStringLiteral("r"), sKod}});
    for (int i = 0; i < r.RowCount(); ++i)
      aZlozkyKodu << r.AsString(i, 0);
  }
  if (const QString sChyba = VyberZoZoznamu(p, sKod, aZlozkyKodu); !sChyba.isEmpty())
    throw EKolmar(sChyba);
}

// Text typed into editor p and left by Tab, as the user moves on; in the "vyber"
// run a code of a look-up editor is picked from its list instead.
void Napis(QWidget* p, const char* sText) {
  if (!p)
    throw EKolmar(QStringLiteral("the form has no editor for \"%1\"").arg(QString::fromUtf8(sText)));
  if (auto* pLookup = qobject_cast<TSYS_ButtonEdit*>(p);
      pLookup && bVyberZoZoznamu && pLookup->Link().FieldName().endsWith(QLatin1String("_refer"), Qt::CaseInsensitive)) {
    VyberKod(pLookup, QString::fromUtf8(sText));
    return;
  }
  TKlavesnica::Napis(p, QString::fromUtf8(sText), TOdchod::Tab);
}

// The editor of form f named sMeno, in any letter case, for a form that lays it out
// without a member of its own; null when it has none.
QWidget* Editor(const QWidget& f, const char* sMeno) {
  for (QWidget* p : f.findChildren<QWidget*>())
    if (p->objectName().compare(QLatin1String(sMeno), Qt::CaseInsensitive) == 0)
      return p;
  return nullptr;
}

void Zobraz(QWidget& f) {
  f.resize(1200, 700);
  if (!TKlavesnica::Zobraz(f))
    throw EKolmar(QStringLiteral("the form was not shown"));
}

// Form TForm on a new document of folder nZlozka, shown offscreen as the user sees
// it, the document's text typed into its header.
template <class TForm> std::unique_ptr<TForm> Formular(int nZlozka, const char* sNazov) {
  auto f = std::make_unique<TForm>();
  if (!f->FReset(nZlozka))
    throw EKolmar(QStringLiteral("no new document in the form of folder %1").arg(nZlozka));
  Zobraz(*f);
  if (sNazov)
    Napis(f->DBNazov, sNazov);
  return f;
}

TSYS_Field& Pole(TSYS_DokladZaznam& z, const char* sPole) { return z.Polozka.FieldByName(QString::fromLatin1(sPole)); }

// A new invoice of class nTrieda (record TFaktura) in folder nZlozka to the partner:
// its book text, symbol and dates.
template <class TFaktura>
std::unique_ptr<TSYS_DokladZaznam> Faktura(TSession& s, int nTrieda, int nZlozka, const char* sNazov,
                                           const char* sParznak, const QDate& dDatum) {
  std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTrieda);
  auto* f = dynamic_cast<TFaktura*>(p.get());
  if (!f || !f->FReset(nZlozka))
    throw EKolmar(QStringLiteral("no new invoice of class %1").arg(nTrieda));
  f->VyberPartnera(s.nPartner);
  f->Pole("NAZOV").SetAsString(QString::fromUtf8(sNazov));
  f->Pole("PARZNAK").SetAsString(QString::fromLatin1(sParznak));
  for (const char* sPole : {"D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE", "DATUM_KURZU"})
    f->Pole(sPole).SetAsDate(dDatum);
  p.release();
  return std::unique_ptr<TSYS_DokladZaznam>(f);
}

// A new bank or cash document (record TDoklad) in folder nZlozka with its text.
template <class TDoklad>
std::unique_ptr<TSYS_DokladZaznam> PenaznyDoklad(int nZlozka, const char* sNazov) {
  auto p = std::make_unique<TDoklad>();
  p->Vytvor();
  if (!p->FReset(nZlozka))
    throw EKolmar(QStringLiteral("no new document in folder %1").arg(nZlozka));
  p->Pole("NAZOV").SetAsString(QString::fromUtf8(sNazov));
  return p;
}

const TDruh aDruhy[] = {
    {"bank statement (+ with VAT and - in turn)",
     [](TSession& s) { return PenaznyDoklad<TUCT_BankaZaznam>(s.nZlozka, "Výpis"); },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       const bool bDPH = i % 2 == 0;
       Pole(z, "DATUM_O").SetAsDate(QDate(2026, 6, 15));
       Pole(z, "OPERACIA").SetAsString(bDPH ? QStringLiteral("+") : QStringLiteral("-"));
       Pole(z, "SUMA_R").SetAsCurrency(Currency(120));
       Pole(z, "PARTNER").SetAsInteger(s.nPartner);
       Pole(z, "UCET").SetAsInteger(bDPH ? s.nVynosy : s.nNaklady);
       if (bDPH)
         Pole(z, "SADZBA").SetAsInteger(s.nKod);
     },
     [](TSession& s) { return Formular<TUCT_BankaForm>(s.nZlozka, "Výpis"); },
     [](TSYS_DokladForm& d, int i) {
       auto& f = static_cast<TUCT_BankaForm&>(d);
       const bool bDPH = i % 2 == 0;
       Napis(f.DBOperacia, bDPH ? "+" : "-");
       Napis(f.DBDatum_o, "15.6.");
       Napis(f.DBPartner_refer, "P0001");
       Napis(f.DBSuma_r, "120");
       Napis(f.DBUcet_refer, bDPH ? "604001" : "518001");
       if (bDPH)
         Napis(f.DBSadzba_refer, "920");
     },
     "bankove_vypisy_polozka"},
    {"issued invoice (lines with VAT)",
     [](TSession& s) {
       return Faktura<TUCT_EpohZaznam>(s, 31, 30, "Predaj tovaru", "1000000001", QDate(2026, 6, 1));
     },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       Pole(z, "SADZBA").SetAsInteger(s.nKod);
       Pole(z, "TEXT_R").SetAsString(QStringLiteral("Tovar"));
       Pole(z, "SUMA_R").SetAsCurrency(Currency(10 + i % 7));
     },
     [](TSession& s) {
       auto f = Formular<TUCT_EpohForm>(30, "Predaj tovaru");
       Napis(f->DBPartner_refer, "P0001");
       Napis(f->DBD_vyhotovenia, "1.6.");
       Napis(f->DBD_dodania, "1.6.");
       (void)s;
       return f;
     },
     [](TSYS_DokladForm& d, int i) {
       auto& f = static_cast<TUCT_EpohForm&>(d);
       Napis(f.DBSadzba_refer, "920");
       Napis(f.DBText_r, "Tovar");
       Napis(f.DBMnozstvo, "1");
       Napis(f.DBJedn_cena, QByteArray::number(10 + i % 7).constData());
     },
     "pohladavky_polozka"},
    {"received invoice (lines with VAT)",
     [](TSession& s) {
       auto p = Faktura<TUCT_EZavZaznam>(s, 32, 31, "Nákup materiálu", "FA26/0015", QDate(2026, 6, 10));
       p->Pole("D_SPLATNOSTI").SetAsDate(QDate(2026, 6, 24));
       return p;
     },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       Pole(z, "TEXT_R").SetAsString(QStringLiteral("Materiál"));
       dynamic_cast<TUCT_EZavZaznam&>(z).VyberSadzbu(s.nKodVst);
       Pole(z, "ODSEK").SetAsString(QStringLiteral("1"));
       Pole(z, "SUMA_R").SetAsCurrency(Currency(10 + i % 7));
       Pole(z, "KONTACIA").SetAsInteger(s.nKontacia);
     },
     [](TSession&) {
       auto f = Formular<TUCT_EZavForm>(31, "Nákup materiálu");
       Napis(f->DBPartner_refer, "P0001");
       Napis(f->DBParznak, "FA26/0015");
       Napis(f->DBD_vyhotovenia, "10.6.");
       Napis(f->DBD_dodania, "10.6.");
       Napis(f->DBD_splatnosti, "24.6.");
       return f;
     },
     [](TSYS_DokladForm& d, int i) {
       auto& f = static_cast<TUCT_EZavForm&>(d);
       Napis(f.DBText_r, "Materiál");
       Napis(f.DBSadzba_refer, "921");
       Napis(f.DBOdsek, "1");
       Napis(f.DBSuma_r, QByteArray::number(10 + i % 7).constData());
       Napis(f.DBKontacia_refer, "K518");
     },
     "zavazky_polozka"},
    {"cash receipt (+ with VAT and transfers in turn)",
     [](TSession& s) {
       auto p = PenaznyDoklad<TUCT_PokladnaZaznam>(s.nPokladna, "Tržba");
       p->Pole("PARTNER").SetAsInteger(s.nPartner);
       return p;
     },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       const bool bDPH = i % 2 == 0;
       Pole(z, "OPERACIA").SetAsString(bDPH ? QStringLiteral("+") : QStringLiteral("P"));
       Pole(z, "SUMA_R").SetAsCurrency(Currency(100));
       if (bDPH) {
         Pole(z, "SADZBA").SetAsInteger(s.nKod);
         Pole(z, "UCET").SetAsInteger(s.nVynosy);
       }
     },
     [](TSession& s) {
       auto f = Formular<TUCT_PokladnaForm>(s.nPokladna, "Tržba");
       Napis(f->DBPartner_refer, "P0001");
       return f;
     },
     [](TSYS_DokladForm& d, int i) {
       auto& f = static_cast<TUCT_PokladnaForm&>(d);
       const bool bDPH = i % 2 == 0;
       Napis(f.DBOperacia, bDPH ? "+" : "P");
       Napis(f.DBSuma_r, "100");
       if (bDPH) {
         Napis(f.DBSadzba_refer, "920");
         Napis(f.DBUcet_refer, "604001");
       }
     },
     "pokladnicne_doklady_polozka"},
    {"input VAT document (lines with VAT)",
     [](TSession&) {
       std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(39);
       auto* d = dynamic_cast<TSYS_DokladZaznam*>(p.get());
       if (!d || !d->FReset(40))
         throw EKolmar(QStringLiteral("no new VAT document"));
       d->Pole("NAZOV").SetAsString(QStringLiteral("Samozdanenie"));
       d->Pole("DATUM").SetAsDate(QDate(2026, 6, 10));
       p.release();
       return std::unique_ptr<TSYS_DokladZaznam>(d);
     },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       Pole(z, "SADZBA").SetAsInteger(s.nKodVst);
       Pole(z, "ODSEK").SetAsString(QStringLiteral("1"));
       Pole(z, "SUMA_R").SetAsCurrency(Currency(10 + i % 7));
       Pole(z, "KONTACIA").SetAsInteger(s.nKontacia);
     },
     [](TSession&) {
       auto f = Formular<TUCT_VstDanForm>(40, "Samozdanenie");
       Napis(f->DBDatum, "10.6.");
       return f;
     },
     [](TSYS_DokladForm& d, int i) {
       auto& f = static_cast<TUCT_VstDanForm&>(d);
       Napis(f.DBSadzba_refer, "921");
       Napis(f.DBOdsek, "1");
       Napis(f.DBSuma_r, QByteArray::number(10 + i % 7).constData());
       Napis(Editor(f, "DBkontacia_refer"), "K518");
     },
     "danove_doklady_polozka"},
    {"stock receipt (a material a line)",
     [](TSession& s) {
       auto p = std::make_unique<TSKL_DokladyZaznam>();
       p->Vytvor();
       if (!p->FReset(70701))
         throw EKolmar(QStringLiteral("no new stock document"));
       p->Pole("datum").SetAsDate(QDate(2026, 6, 15));
       p->Pole("pohyb").SetAsInteger(s.nPohyb);
       return p;
     },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       auto& d = static_cast<TSKL_DokladyZaznam&>(z);
       d.VyberMaterialu(s.aMaterialy.at(size_t(i) % s.aMaterialy.size()));
       Pole(z, "MJ").SetAsInteger(s.nMj);
       Pole(z, "MNOZSTVO").SetAsCurrency(Currency(3 + i % 4));
       Pole(z, "JEDN_CENA").SetAsCurrency(Currency(QStringLiteral("2.5")));
       d.VypocetHodnoty();
     },
     [](TSession&) {
       auto f = Formular<TSKL_DokladyForm>(70701, nullptr);
       Napis(f->DBDatum, "15.6.");
       Napis(f->DBPohyb_refer, "01");
       return f;
     },
     [](TSYS_DokladForm& d, int i) {
       auto& f = static_cast<TSKL_DokladyForm&>(d);
       Napis(f.DBMaterial_refer, QStringLiteral("07%1").arg(i % 5000 + 1, 10, 10, QLatin1Char('0')).toLatin1().constData());
       Napis(f.DBMnozstvo, QByteArray::number(3 + i % 4).constData());
       Napis(f.DBMj_nazov, "ks");
       Napis(f.DBJedn_cena, "2,5");
     },
     "skl_doklady_polozka", &TSession::Sklad},
    {"gross wages of a month (days of a wage type a line)",
     [](TSession& s) {
       auto p = std::make_unique<TMZD_PrijemZaznam>(TMZD_PrijemZaznam::HrubeMzdy());
       p->Vytvor();
       if (!p->FRetrieve(s.nMzdy))
         throw EKolmar(QStringLiteral("the gross wages' header was not read"));
       return p;
     },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       auto& m = static_cast<TMZD_PrijemZaznam&>(z);
       Pole(z, "DATUM").SetAsDate(QDate(2026, 6, 1 + i % 28));
       SetOdkaz(z.Polozka, QStringLiteral("dm"), s.nDruhMzdy);
       m.VyberDruhMzdy(s.nDruhMzdy);
       Pole(z, "DNI").SetAsCurrency(Currency(1 + i % 3));
       m.DniZadane();
       m.HodinyZadane();
     },
     [](TSession& s) {
       auto f = std::make_unique<TMZD_HrubeMzdyForm>();
       if (!f->FRetrieve(s.nMzdy))
         throw EKolmar(QStringLiteral("the gross wages' header was not read in the form"));
       Zobraz(*f);
       return f;
     },
     [](TSYS_DokladForm& d, int i) {
       auto& f = static_cast<TMZD_HrubeMzdyForm&>(d);
       Napis(f.DBDatum, QByteArray::number(1 + i % 28).append(".6.").constData());
       Napis(f.DBDm_refer, "121");
       Napis(f.DBDni, QByteArray::number(1 + i % 3).constData());
       Napis(f.DBHodiny, QByteArray::number(6 * (1 + i % 3)).constData());
     },
     "mzd_prijem_polozka", &TSession::Mzdy},
};

// A session with what kind druh needs.
struct TSessionDruhu : TSession {
  explicit TSessionDruhu(const TDruh& druh) {
    if (druh.fPriprav)
      (this->*druh.fPriprav)();
  }
};

// A document of nRiadkov lines typed and saved line by line.
TRiadky Pis(TSession& s, const TDruh& druh, int nRiadkov) {
  TRiadky u;
  const std::unique_ptr<TSYS_DokladZaznam> p = druh.fDoklad(s);
  TSYS_DokladZaznam& z = *p;
  TBenchTrips trips(s.module.SQLConnect);
  for (int i = 0; i < nRiadkov; ++i) {
    trips.Reset();
    TBenchStopaRiadku stopa(s.module.SQLConnect, i + 1);
    QElapsedTimer t;
    t.start();
    const double nCpu = CpuMs();
    if (!z.FResetPolozka())
      throw EKolmar(QStringLiteral("line %1: no new line").arg(i + 1));
    druh.fRiadok(z, s, i);
    if (!z.FUpdate(true))
      throw EKolmar(QStringLiteral("line %1 not saved").arg(i + 1));
    u.aMs.push_back(Ms(t));
    u.aCpuMs.push_back(CpuMs() - nCpu);
    stopa.Vypis();
    u.aTrips.push_back(trips.Trips());
    u.aPrikazy.push_back(trips.Statements());
  }
  return u;
}

// What the forms say while they are typed into: a warning or failure stops the
// benchmark with its text, since the lines it counts would not be those saved; a
// question is answered by its default.
class TPrompter : public TSYS_Prompter {
public:
  TPrompter() { SetSYS_Prompter(this); }
  ~TPrompter() override { SetSYS_Prompter(nullptr); }
  TPrompter(const TPrompter&) = delete;
  TPrompter& operator=(const TPrompter&) = delete;
  void Message(TMsgKind kind, const QString& sText) override {
    if (kind != TMsgKind::Info)
      aSpravy << sText;
  }
  TAnswer Question(const QString& sText, bool, TAnswer nDefault) override {
    aOtazky << sText;
    return nDefault;
  }
  // Raises with what was said since the last call, when anything but a notice was.
  void Over(const QString& sKde) {
    SYS_Error->Reset();
    if (aSpravy.isEmpty())
      return;
    const QString sText = aSpravy.join(QStringLiteral(" | "));
    aSpravy.clear();
    throw EKolmar(sKde + QStringLiteral(": ") + sText);
  }
  QStringList aSpravy, aOtazky;
};

// The lines the document has saved in its table.
int UlozeneRiadky(TSession& s, const TDruh& druh, int nDoklad) {
  return s.owner
      .Value(QStringLiteral("SELECT count(*) FROM ksz.%1 WHERE cislo_subjektu = :d").arg(QLatin1String(druh.sTabulkaRiadkov)),
             {{QStringLiteral("d"), nDoklad}})
      .toInt();
}

// A document of nRiadkov lines typed through its form: each line's keys, then Ctrl+N,
// which saves it and starts the next, the last saved by Alt+U; a line's figures
// count from its first key to the end of the key that saved it (with the next
// line's start). The lines saved are counted: all of them, or the bench fails.
TRiadky PisFormularom(TSession& s, const TDruh& druh, int nRiadkov) {
  TRiadky u;
  TPrompter prompter;
  pVlastnik = &s.owner;
  const std::unique_ptr<TSYS_DokladForm> f = druh.fFormular(s);
  prompter.Over(QStringLiteral("the header"));
  TKlavesnica::Skratka(f.get(), Qt::Key_N, Qt::ControlModifier);
  prompter.Over(QStringLiteral("the first line"));
  TBenchTrips trips(s.module.SQLConnect);
  for (int i = 0; i < nRiadkov; ++i) {
    if (f->Polozka.State() != TDataSetState::Insert)
      throw EKolmar(QStringLiteral("line %1: no new line in the form").arg(i + 1));
    trips.Reset();
    TBenchStopaRiadku stopa(s.module.SQLConnect, i + 1);
    QElapsedTimer t;
    t.start();
    const double nCpu = CpuMs();
    druh.fKlavesy(*f, i);
    stopa.Oddel(QStringLiteral("saved"));
    const bool bPosledny = i == nRiadkov - 1;
    TKlavesnica::Skratka(f.get(), bPosledny ? Qt::Key_U : Qt::Key_N, bPosledny ? Qt::AltModifier : Qt::ControlModifier);
    u.aMs.push_back(Ms(t));
    u.aCpuMs.push_back(CpuMs() - nCpu);
    stopa.Vypis();
    u.aTrips.push_back(trips.Trips());
    u.aPrikazy.push_back(trips.Statements());
    prompter.Over(QStringLiteral("line %1").arg(i + 1));
  }
  if (f->Hlavicka.State() != TDataSetState::Browse)
    throw EKolmar(QStringLiteral("the document was not saved"));
  if (const int n = UlozeneRiadky(s, druh, f->nCislo_subjektu); n != nRiadkov)
    throw EKolmar(QStringLiteral("%1 of %2 typed lines saved").arg(n).arg(nRiadkov));
  if (!prompter.aOtazky.isEmpty())
    std::printf("  questions asked: %s\n", qPrintable(prompter.aOtazky.join(QStringLiteral(" | "))));
  return u;
}

double Sucet(const std::vector<double>& a, size_t nOd, size_t nDo) {
  return std::accumulate(a.begin() + qsizetype(nOd), a.begin() + qsizetype(nDo), 0.0);
}

double Priemer(const std::vector<qint64>& a) {
  return double(std::accumulate(a.begin(), a.end(), qint64(0))) / double(a.size());
}

// The figures of a document typed one way: the lines' trips and statements at its
// start and end, their mean, and the first against the last 100 lines' time.
void Vypis(const TRiadky& u, const char* sLinka) {
  const size_t n = u.aTrips.size();
  // Lines 1 and 2 are the two kinds; the last two lines are the same two kinds.
  std::printf("  %s: line 1 %lld trips / %lld statements, line 2 %lld / %lld, line %zu %lld / %lld, "
              "line %zu %lld / %lld; mean %.1f / %.1f (goal: at most 5 / 20)\n",
              sLinka, static_cast<long long>(u.aTrips[0]), static_cast<long long>(u.aPrikazy[0]),
              static_cast<long long>(u.aTrips[1]), static_cast<long long>(u.aPrikazy[1]), n - 1,
              static_cast<long long>(u.aTrips[n - 2]), static_cast<long long>(u.aPrikazy[n - 2]), n,
              static_cast<long long>(u.aTrips.back()), static_cast<long long>(u.aPrikazy.back()), Priemer(u.aTrips),
              Priemer(u.aPrikazy));
  if (n >= 200) {
    const double nPrvych = Sucet(u.aMs, 0, 100), nPoslednych = Sucet(u.aMs, n - 100, n);
    std::printf("  first 100 lines %.0f ms, last 100 %.0f ms: ratio %.2f (goal: at most 1.2)\n", nPrvych, nPoslednych,
                nPoslednych / nPrvych);
    // The first line starts the document (its reads of a new document's start), so
    // the client's own time compares lines 2-101 with the last 100.
    const double nCpuPrvych = Sucet(u.aCpuMs, 1, 101), nCpuPoslednych = Sucet(u.aCpuMs, n - 100, n);
    std::printf("  the client's processor time: lines 2-101 %.0f ms, last 100 %.0f ms: ratio %.2f\n", nCpuPrvych,
                nCpuPoslednych, nCpuPoslednych / nCpuPrvych);
  }
  std::printf("  time per line %.1f ms, of it the client's processor time %.1f ms\n", Sucet(u.aMs, 0, n) / double(n),
              Sucet(u.aCpuMs, 0, n) / double(n));
}

void Vypis(const TDruh& druh, int nRiadkov) {
  TSessionDruhu s(druh);
  std::printf("%s of %d lines, typed and saved line by line\n", druh.sNazov, nRiadkov);
  Vypis(Pis(s, druh, nRiadkov), "a line typed and saved");
}

// How the form's codes are given: typed, or picked from the look-up list.
const char* Zadanie() { return bVyberZoZoznamu ? "codes picked from the look-up list" : "codes typed"; }

// The same lines typed through the form, in a session of their own, beside the
// record path's in one more; the last line's figures are those of the form's save
// (Alt+U).
void VypisFormular(const TDruh& druh, int nRiadkov) {
  std::printf("%s of %d lines, typed by keys into its form (%s)\n", druh.sNazov, nRiadkov, Zadanie());
  TRiadky formular, zaznam;
  {
    TSessionDruhu s(druh);
    formular = PisFormularom(s, druh, nRiadkov);
  }
  {
    TSessionDruhu s(druh);
    zaznam = Pis(s, druh, nRiadkov);
  }
  Vypis(formular, "the form, a line typed by keys");
  Vypis(zaznam, "the record path, the same lines");
}

double MsNaRiadok(const TRiadky& u) { return Sucet(u.aMs, 0, u.aMs.size()) / double(u.aMs.size()); }

// Through the proxy: three documents of nRiadkov lines typed into the form, each in
// a session of its own, and three by the record path; the median time per line of
// each, a bank line's against its goal.
void VypisCezProxy(const TDruh& druh, int nRiadkov) {
  std::vector<double> aFormular, aZaznam;
  TRiadky formular;
  for (int i = 0; i < 3; ++i) {
    {
      TSession s;
      formular = PisFormularom(s, druh, nRiadkov);
      aFormular.push_back(MsNaRiadok(formular));
    }
    TSession s;
    aZaznam.push_back(MsNaRiadok(Pis(s, druh, nRiadkov)));
  }
  const bool bBanka = QByteArray(druh.sNazov).startsWith("bank statement");
  std::printf("%s of %d lines, typed by keys into its form (%s), median of 3 runs:\n", druh.sNazov, nRiadkov,
              Zadanie());
  std::printf("  the form %.0f ms per line%s, %.1f trips a line; the record path %.0f ms per line\n",
              Median(aFormular), bBanka ? " (goal: at most 150 ms)" : "", Priemer(formular.aTrips), Median(aZaznam));
}

} // namespace

// bench_typing [lines of the longest document] [zaznam|formular|vyber] [kind]: the
// record path alone, the form alone with codes typed or picked from the look-up
// list (default: the record path and the form, codes typed); kind n (1, 2 ...) runs
// the table's n-th kind alone. Through the proxy the form's documents are of at most
// 100 lines, three of each.
int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nNajviac = argc > 1 ? std::atoi(argv[1]) : 10000;
  const QByteArray sCesta = argc > 2 ? QByteArray(argv[2]) : QByteArray();
  const int nDruh = argc > 3 ? std::atoi(argv[3]) : 0;
  bVyberZoZoznamu = sCesta == "vyber";
  const bool bZaznam = sCesta.isEmpty() || sCesta == "zaznam", bFormular = sCesta != "zaznam";
  try {
    const double nDelay = TBenchSession::ProxyDelayMs();
    if (nDelay >= 0)
      std::printf("through a proxy delaying each packet by %g ms\n", nDelay);
    const int nFormular = std::max(2, std::min(100, nNajviac));
    for (size_t i = 0; i < std::size(aDruhy); ++i) {
      const TDruh& druh = aDruhy[i];
      if (nDruh > 0 && size_t(nDruh) != i + 1)
        continue;
      if (nDelay >= 0 && bFormular) {
        VypisCezProxy(druh, nFormular);
        continue;
      }
      if (bZaznam) {
        Vypis(druh, std::max(2, std::min(1000, nNajviac)));
        if (nNajviac > 1000)
          Vypis(druh, nNajviac);
      }
      if (bFormular) {
        VypisFormular(druh, nFormular);
        if (nNajviac > 100)
          VypisFormular(druh, std::min(1000, nNajviac));
        if (nNajviac > 1000)
          VypisFormular(druh, nNajviac);
      }
    }
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_typing: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
