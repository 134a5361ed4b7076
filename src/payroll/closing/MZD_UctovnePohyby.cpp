/*
 * Builds one payroll month's posting records and saves them. GenerujUctovnePohyby loads the month
 * into hashes by employee, then takes the payslips one by one: Zamestnanec gathers the records in
 * aNaZapis and ZapisNaZapis saves them before the next payslip starts. The social fund comes last,
 * because it takes the first dimensions met among the employees. A missing account or a refused
 * save is reported where it occurs and ends the run through EZapis. The order of the Zapis calls
 * decides the item numbers.
 */
#include "payroll/closing/MZD_UctovnePohyby.h"

#include "accounting/rules/UCT_Analytika.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_Result.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Spojenie() { return SYS_ConnectionForm->SQLConnect; }

// A failure already reported: the run ends.
struct EZapis {};

// The configuration's accounts the records take.
const char* const aStlpceKonfigu[] = {"mzd_zav", "okruh_dpn", "zdr_md", "zdr_dal", "nem_md", "nem_dal", "sta_md",
                                      "sta_dal", "inv_md", "inv_dal", "nez_md", "nez_dal", "rez_md", "rez_dal",
                                      "gar_md", "gar_dal", "ura_md", "ura_dal", "doc_md", "doc_dal",
                                      "tvorba_soc_fondu_md", "tvorba_soc_fondu_dal"};

// The employer's records of one fund: text, code, the payslip's column and the
// configuration's accounts (the health and pension funds credit an analytic account).
struct TFondPodniku {
  const char* sNazov;
  const char* sDm;
  const char* sStlpec;
  const char* sMd;
  const char* sDal;
};
// The rows must stand in the order of TFond, since the enum value is the index here and in TSumy.
// A null sDal marks the two funds whose credit account ZaPodnik receives from its caller; their
// texts also carry the %1 it fills in.
const TFondPodniku aFondy[TMZD_UctovnePohyby::nFondov] = {
    {"Zdravotné poistenie - %1 (podnik)", "891", "fond_zdr_pod", "zdr_md", nullptr},
    {"Nemocenské poistenie (podnik)", "892", "fond_nem_pod", "nem_md", "nem_dal"},
    {"Garančný fond (podnik)", "893", "fond_gar_pod", "gar_md", "gar_dal"},
    {"Starobné poistenie (podnik)", "894", "fond_sta_pod", "sta_md", "sta_dal"},
    {"Invalidné poistenie (podnik)", "895", "fond_inv_pod", "inv_md", "inv_dal"},
    {"Na nezamestnanosť (podnik)", "896", "fond_nez_pod", "nez_md", "nez_dal"},
    {"Rezervný fond (podnik)", "897", "fond_rez_pod", "rez_md", "rez_dal"},
    {"Úrazové poistenie (podnik)", "898", "fond_ura_pod", "ura_md", "ura_dal"},
    {"Dôchodkové pripoistenie - %1 (podnik)", "899", "fond_doc_pod", "doc_md", nullptr},
    {"Financovanie podpory (kurzarbeit) (podnik)", "900", "fond_pfp_pod", "nez_md", "nez_dal"},
};

// The funds whose base a wage type's flag (in the order fzd fne fga fdo fur ddp)
// puts its lines into.
const QList<TMZD_UctovnePohyby::TFond> aFondyPriznaku[6] = {
    {TMZD_UctovnePohyby::ZDR},
    {TMZD_UctovnePohyby::NEM},
    {TMZD_UctovnePohyby::GAR},
    {TMZD_UctovnePohyby::STA, TMZD_UctovnePohyby::INV, TMZD_UctovnePohyby::NEZ, TMZD_UctovnePohyby::PFP,
     TMZD_UctovnePohyby::REZ},
    {TMZD_UctovnePohyby::URA},
    {TMZD_UctovnePohyby::DOC}};

// The payslip's deductions and taxes: text, code, column, and the wage type of the
// credit account with its folder.
struct TZrazkaVypoctu {
  const char* sNazov;
  const char* sDm;
  const char* sStlpec;
  int nZlozka;
  const char* sDruh;
};
// The folder and the last code form the key for UcetDruhu, for instance 908/481. A pair added here
// must also be selected into aDruhy by NacitajMesiac, or its account comes out as 0 and the first
// amount other than zero stops the run.
const TZrazkaVypoctu aZrazkyVypoctu[] = {
    {"Poistenie", "481", "poist", 908, "481"},  {"Pôžička", "482", "pozic", 908, "482"},
    {"Sporenie", "483", "sporen", 908, "483"},  {"Exekúcia", "484", "ex", 908, "484"},
    {"Výživné", "485", "vyz", 908, "485"},      {"Známka NOH", "486", "noh", 908, "486"},
    {"Daň", "491", "dan", 907, "303"},          {"Daň zrážková", "492", "zvldan", 907, "305"},
};

// The employee's social insurances: text, code, column, credit account's column.
const char* const aSocialne[][4] = {{"Nemocenské poistenie", "494", "fond_nem", "nem_dal"},
                                    {"Starobné poistenie", "495", "fond_sta", "sta_dal"},
                                    {"Invalidné poistenie", "496", "fond_inv", "inv_dal"},
                                    {"Na nezamestnanosť", "497", "fond_nez", "nez_dal"}};

// A column of row i of r by name.
struct TStlpce {
  // Held by reference, so the reader must not outlive the result it reads.
  const TSYS_Result& r;
  int i;
  Currency C(const char* s) const { return r.AsCurrency(i, r.Column(QString::fromLatin1(s))); }
  int I(const char* s) const {
    const int n = r.Column(QString::fromLatin1(s));
    // An empty link reads as 0, which the callers take as "none".
    return r.IsNull(i, n) ? 0 : int(r.AsInteger(i, n));
  }
  QString T(const char* s) const { return r.AsString(i, r.Column(QString::fromLatin1(s))).trimmed(); }
};

} // namespace

TMZD_UctovnePohyby::TMZD_UctovnePohyby() {
  z.bCisloPriUlozeni = true;
  z.bBezVerzie = true;
  z.Vytvor();
}

bool TMZD_UctovnePohyby::UlozUctovnyPohyb(const TPohyb& p, int& nPolozka) {
  // Tested before the accounts, so an account that is not filled in matters only once there is an
  // amount for it. This lets the callers gather every possible record without testing the amounts.
  if (p.nSuma == Currency())
    return true;
  const auto Ucet = [&p](const char* sStrana) {
    SYS_Error->SetFail(S("P O Z O R !\r\rPracovník \"%1 - %2\", DM \"%3 - %4\" - účet strany %5 nie je vyplnený !")
                           .arg(p.nPracovnik > 0 ? GetReferSubjektu(p.nPracovnik).trimmed() : QString(),
                                p.nPracovnik > 0 ? GetNazovSubjektu(p.nPracovnik).trimmed() : QString(),
                                p.sDm, p.sNazov, QLatin1String(sStrana)));
    return false;
  };
  // A lookup that finds nothing gives 0, so anything below 1 counts as a missing account.
  if (p.nMd < 1)
    return Ucet("MD");
  if (p.nDal < 1)
    return Ucet("DAL");
  // The one record object z is reset for each record instead of creating a new object every time.
  bool bOk = z.FReset(TMZD_UctPohZaznam::nTrieda, SYS_Global->sRok);
  if (bOk) {
    z.Pole("nazov").SetAsString(p.sNazov);
    z.Pole("dm").SetAsString(p.sDm);
    z.Pole("suma").SetAsCurrency(p.nSuma);
    const std::pair<const char*, int> aCisla[] = {{"md_ucet", p.nMd},     {"dal_ucet", p.nDal},
                                                  {"pracovnik", p.nPracovnik}, {"utvar", p.nUtvar},
                                                  {"okruh", p.nOkruh}, {"stroj", p.nStroj}};
    for (const auto& [sPole, n] : aCisla)
      z.Pole(sPole).SetAsInteger(n);
    z.Pole("datum").SetValue(p.dDatum);
    z.Pole("polozka").SetAsInteger(nPolozka);
    bOk = z.FUpdate(true, SYS_Global->sRok);
  }
  if (!bOk) {
    SYS_Error->SetFail(S("Chyba pri uložení účtovného pohybu !"));
    return false;
  }
  // The number moves on only after a successful save, so skipped zero amounts leave no gaps:
  // amounts 50, 0 and 20 from item 1 on take items 1 and 2.
  ++nPolozka;
  return true;
}

bool TMZD_UctovnePohyby::GenerujUctovnePohyby() {
  sRok = SYS_Global->sRok;
  nMesiac = GetMzdyMesiac();
  dDatum = GetKoniecMesiaca(nMesiac, sRok);
  // Cleared so that a second run on the same object does not start with the dimensions of the
  // previous one.
  aPrve[0] = aPrve[1] = aPrve[2] = 0;
  nPracovnik = 0;
  sPracovnik.clear();
  TSYS_Teplomer::Popis(S("Generovanie účtovných dokladov ..."));
  try {
    NacitajMesiac();
    // The payslips by the employee's code, the record number breaking ties, so that
    // item numbers and the first dimensions come alike on every run.
    const TSYS_Result v = Spojenie().Exec(
        S("SELECT v.*, p.nazov AS pracovnik_nazov, zp.refer AS zdr_poist_refer, dp.refer AS dochod_poist_refer "
          "FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
          "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = v.pracovnik "
          "LEFT JOIN ksz.subjekty zp ON zp.cislo_subjektu = v.zdr_poist "
          "LEFT JOIN ksz.subjekty dp ON dp.cislo_subjektu = v.dochod_poist "
          "WHERE s.rok = :rok AND v.mesiac = :mesiac ORDER BY p.refer, v.pracovnik, v.cislo_subjektu"),
        {{S("rok"), sRok.toInt()}, {S("mesiac"), nMesiac}});
    for (int i = 0; i < v.RowCount(); ++i) {
      TSYS_Teplomer::Pozicia(0, 100, i + 1, v.RowCount());
      // The gathered records must be saved before the next payslip, because Zamestnanec sets
      // nPolozka back to 1 and the numbers are given out during the saving.
      Zamestnanec(v, i);
      ZapisNaZapis();
    }
    // Must follow the loop: ZaPodnik fills aPrve while the payslips are processed.
    SocialnyFond();
    ZapisNaZapis();
    return true;
  } catch (const EZapis&) {
  } catch (...) {
    // An EZapis is caught above without a message because its failure has been reported already;
    // any other exception gets its message here.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  return false;
}

void TMZD_UctovnePohyby::NacitajMesiac() {
  const TSYS_Params rok{{S("rok"), sRok.toInt()}, {S("mesiac"), nMesiac}};
  // The select list comes from the same table as the reading below. A column that Ucet is to find
  // must be listed in aStlpceKonfigu, otherwise Ucet returns 0 for it.
  QStringList aStlpce;
  for (const char* s : aStlpceKonfigu)
    aStlpce << S("k.%1").arg(QLatin1String(s));
  const TSYS_Result k = Spojenie().Exec(
      S("SELECT %1, zd.refer AS zdr_dal_refer, dd.refer AS doc_dal_refer FROM ksz.mzd_konfig_modul k "
        "LEFT JOIN ksz.subjekty zd ON zd.cislo_subjektu = k.zdr_dal "
        "LEFT JOIN ksz.subjekty dd ON dd.cislo_subjektu = k.doc_dal WHERE k.rok = :rok")
          .arg(aStlpce.join(S(", "))),
      rok);
  aUcty.clear();
  // Without a configuration row for the year aUcty stays empty and Ucet gives 0 throughout, so the
  // first amount that needs such an account is refused.
  if (k.RowCount() > 0) {
    const TStlpce c{k, 0};
    for (const char* s : aStlpceKonfigu)
      aUcty.insert(QLatin1String(s), c.I(s));
    sZdrDal = c.T("zdr_dal_refer");
    sDocDal = c.T("doc_dal_refer");
  }
  aDruhy.clear();
  // Sorted from the highest record number down because insert replaces an existing key: if two
  // wage types share a folder and code, the account of the lower number remains.
  const TSYS_Result d = Spojenie().Exec(
      S("SELECT s.zlozka, rtrim(s.refer), d.ucet FROM ksz.subjekty s JOIN ksz.mzd_druh_mzdy d "
        "ON d.cislo_subjektu = s.cislo_subjektu WHERE (s.zlozka = 907 AND rtrim(s.refer) IN "
        "('301', '302', '303', '304', '305')) OR (s.zlozka = 908 AND rtrim(s.refer) IN "
        "('481', '482', '483', '484', '485', '486')) ORDER BY s.cislo_subjektu DESC"));
  for (int i = 0; i < d.RowCount(); ++i)
    aDruhy.insert(d.AsString(i, 0).trimmed() + QLatin1Char('/') + d.AsString(i, 1),
                  d.IsNull(i, 2) ? 0 : int(d.AsInteger(i, 2)));
  // The month's income lines by employee, unit, activity and machine, in a fixed
  // order so that a second run writes the same records; the lines without a
  // dimension as 0.
  aPrijmy.clear();
  // The numbers in ORDER BY are output columns: 5, 6 and 7 are the unit, activity and machine, 2
  // is the wage type's code. Prijmy depends on this order, as it compares a line only with the
  // last row it opened. The last column joins six one-letter flags whose positions match
  // aFondyPriznaku; COALESCE keeps the text six letters long.
  const TSYS_Result p = Spojenie().Exec(
      S("SELECT ph.pracovnik, rtrim(ds.refer), ds.nazov, COALESCE(d.ucet, 0), COALESCE(pp.utvar, 0), "
        "COALESCE(pp.okruh, 0), COALESCE(pp.stroj, 0), COALESCE(d.neuctovat, 'N'), COALESCE(pp.suma, 0), "
        "concat(COALESCE(d.fzd, 'N'), COALESCE(d.fne, 'N'), COALESCE(d.fga, 'N'), COALESCE(d.fdo, 'N'), "
        "COALESCE(d.fur, 'N'), COALESCE(d.ddp, 'N')) "
        "FROM ksz.mzd_prijem_polozka pp JOIN ksz.mzd_prijem_hlavicka ph ON ph.cislo_subjektu = pp.cislo_subjektu "
        "JOIN ksz.subjekty hs ON hs.cislo_subjektu = ph.cislo_subjektu "
        "JOIN ksz.mzd_druh_mzdy d ON d.cislo_subjektu = pp.dm JOIN ksz.subjekty ds ON ds.cislo_subjektu = pp.dm "
        "WHERE hs.rok = :rok AND ph.mesiac = :mesiac "
        "ORDER BY ph.pracovnik, 5, 6, 7, 2, ph.cislo_subjektu, pp.riadok, pp.cislo_objektu"),
      rok);
  for (int i = 0; i < p.RowCount(); ++i) {
    TPrijem r;
    r.sKod = p.AsString(i, 1);
    r.sNazov = p.AsString(i, 2).trimmed();
    r.nUcet = int(p.AsInteger(i, 3));
    r.nUtvar = int(p.AsInteger(i, 4));
    r.nOkruh = int(p.AsInteger(i, 5));
    r.nStroj = int(p.AsInteger(i, 6));
    r.bNeuctovat = p.AsString(i, 7).trimmed() == QLatin1String("A");
    r.nSuma = p.AsCurrency(i, 8);
    r.sFondy = p.AsString(i, 9);
    aPrijmy[int(p.AsInteger(i, 0))].append(r);
  }
  aDpn.clear();
  // Both amounts of the lines are added into one sum per employee, for sick-leave headers of types
  // 1 to 3. An employee without any has no entry and reads as zero later.
  const TSYS_Result n = Spojenie().Exec(
      S("SELECT dh.pracovnik, SUM(COALESCE(dp.suma_n, 0) + COALESCE(dp.suma_v, 0)) FROM ksz.mzd_dnp_polozka dp "
        "JOIN ksz.mzd_dnp_hlavicka dh ON dh.cislo_subjektu = dp.cislo_subjektu "
        "JOIN ksz.subjekty hs ON hs.cislo_subjektu = dh.cislo_subjektu "
        "WHERE hs.rok = :rok AND dh.mesiac = :mesiac AND dh.typ BETWEEN 1 AND 3 GROUP BY dh.pracovnik"),
      rok);
  for (int i = 0; i < n.RowCount(); ++i)
    aDpn.insert(int(n.AsInteger(i, 0)), n.AsCurrency(i, 1));
  // The deductions by wage type but those the payslip's columns stand for (471,
  // 481 to 486, 491 to 498) and the ones not posted (487 to 489), by code, in a
  // fixed order so that a second run writes the same records.
  aZrazky.clear();
  // This local z hides the member z, the record being saved. A code that is not one to nine digits
  // gets kod 0, so it passes the condition and its deduction is kept; of the numeric codes, 480,
  // 490 and 499 pass while 481 and 498 do not.
  const TSYS_Result z = Spojenie().Exec(
      S("SELECT zh.pracovnik, rtrim(ds.refer), ds.nazov, COALESCE(d.ucet, 0), u.refer, "
        "SUM(COALESCE(zp.suma, 0)) FROM ksz.mzd_zrazky_polozka zp "
        "JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
        "JOIN ksz.subjekty hs ON hs.cislo_subjektu = zh.cislo_subjektu "
        "JOIN ksz.mzd_druh_mzdy d ON d.cislo_subjektu = zp.dm JOIN ksz.subjekty ds ON ds.cislo_subjektu = zp.dm "
        "LEFT JOIN ksz.subjekty u ON u.cislo_subjektu = d.ucet "
        // The server may compute the code on register rows of other classes before the
        // join leaves the wage types alone (it did on a register of 700 000 rows): only a
        // code of digits is cast, so that an account's code never fails the run.
        "CROSS JOIN LATERAL (SELECT CASE WHEN trim(ds.refer) ~ '^[0-9]{1,9}$' THEN CAST(trim(ds.refer) AS integer) "
        "ELSE 0 END AS kod) c "
        "WHERE hs.rok = :rok AND zh.mesiac = :mesiac AND c.kod <> 471 AND (c.kod <= 480 OR c.kod >= 499 OR c.kod = 490) "
        "GROUP BY zh.pracovnik, ds.refer, ds.nazov, d.ucet, u.refer, c.kod ORDER BY zh.pracovnik, c.kod, ds.refer"),
      rok);
  for (int i = 0; i < z.RowCount(); ++i) {
    TZrazka r;
    r.sKod = z.AsString(i, 1);
    r.sNazov = z.AsString(i, 2).trimmed();
    r.nUcet = int(z.AsInteger(i, 3));
    r.sUcet = z.AsString(i, 4).trimmed();
    r.nSuma = z.AsCurrency(i, 5);
    aZrazky[int(z.AsInteger(i, 0))].append(r);
  }
}

void TMZD_UctovnePohyby::Zapis(const TPohyb& p) { aNaZapis << p; }

void TMZD_UctovnePohyby::Zapis(const QString& sNazov, const char* sDm, const Currency& nSuma, int nMd, int nDal) {
  TPohyb p;
  p.sNazov = sNazov;
  p.sDm = QLatin1String(sDm);
  p.nSuma = nSuma;
  p.nMd = nMd;
  p.nDal = nDal;
  p.nPracovnik = nPracovnik;
  p.dDatum = dDatum;
  Zapis(p);
}

int TMZD_UctovnePohyby::UcetDruhu(int nZlozka, const char* sKod) const {
  // A key that was not loaded gives 0, which UlozUctovnyPohyb reports as a missing account if the
  // amount is not zero.
  return aDruhy.value(QString::number(nZlozka) + QLatin1Char('/') + QLatin1String(sKod));
}

int TMZD_UctovnePohyby::Analyticky(const QString& sKod, const QString& sNazov) {
  const auto it = aAnalyticke.constFind(sKod);
  if (it != aAnalyticke.constEnd())
    return *it;
  const int n = GetAnalytickyUcet(sKod, sNazov);
  // Only a found account is remembered, so after a failure the next employee with the same code
  // asks again.
  if (n > 0)
    aAnalyticke.insert(sKod, n);
  return n;
}

void TMZD_UctovnePohyby::Zamestnanec(const TSYS_Result& v, int i) {
  const TStlpce c{v, i};
  nPolozka = 1;
  nPracovnik = c.I("pracovnik");
  sPracovnik = c.T("pracovnik_nazov");
  // This account links the records of a payslip: incomes, sick pay and the child bonus credit it,
  // while deductions, taxes and the employee's insurances debit it.
  const int nZav = Ucet("mzd_zav");
  QList<TRiadok> aRiadky;
  Prijmy(aRiadky);
  TPohyb dpn;
  dpn.sNazov = S("Náhrady pri DPN");
  dpn.sDm = S("391");
  dpn.nSuma = aDpn.value(nPracovnik);
  dpn.nMd = UcetDruhu(907, "301");
  dpn.nDal = nZav;
  dpn.nPracovnik = nPracovnik;
  dpn.nOkruh = Ucet("okruh_dpn");
  dpn.dDatum = dDatum;
  // The contract's unit is looked up only when there is sick pay. With a zero sum the record is
  // still gathered, but it is skipped at saving.
  if (dpn.nSuma != Currency())
    dpn.nUtvar = GetUtvarZmluvy(nPracovnik, c.I("zmluva"));
  Zapis(dpn);
  Zapis(S("Daňový bonus na dieťa"), "394", c.C("bondan"), UcetDruhu(907, "302"), nZav);
  Zrazky(c.I("zmluva"));
  for (const TZrazkaVypoctu& r : aZrazkyVypoctu)
    Zapis(S(r.sNazov), r.sDm, c.C(r.sStlpec), nZav, UcetDruhu(r.nZlozka, r.sDruh));
  int nZdravotny = 0, nDochodkovy = 0;
  const QString sPoistovna = c.T("zdr_poist_refer"), sSpolocnost = c.T("dochod_poist_refer");
  if (c.I("zdr_poist") != 0) {
    // The account code is the first four characters of the base account followed by the insurer's
    // code: base 123400 with insurer 25 gives 123425.
    nZdravotny = Analyticky(sZdrDal.left(4) + sPoistovna, S("Zdravotné poistenie - ") + sPoistovna);
    Zapis(S("Ročné zúčtovanie ZP - ") + sPoistovna, "471", c.C("rzzp"), nZav, nZdravotny);
    Zapis(S("Zdravotné poistenie - ") + sPoistovna, "493", c.C("fond_zdr"), nZav, nZdravotny);
  }
  for (const auto& r : aSocialne)
    Zapis(S(r[0]), r[1], c.C(r[2]), nZav, Ucet(r[3]));
  if (c.I("dochod_poist") != 0) {
    // Here the second and third characters of the company's code follow the four of the base
    // account: base 567800 with company X07 gives 567807.
    nDochodkovy = Analyticky(sDocDal.left(4) + sSpolocnost.mid(1, 2),
                             S("Príspevok na doplnkové poistenie - ") + sSpolocnost);
    Zapis(S("Dôchodkové pripoistenie - ") + sSpolocnost, "498", c.C("fond_doc"), nZav, nDochodkovy);
  }
  Zapis(S("Plat na účet"), "500", c.C("ucet"), nZav, UcetDruhu(907, "304"));
  // Read in the order of aFondy, so that an index of TFond finds its contribution.
  TSumy aPrispevky{};
  for (int f = 0; f < nFondov; ++f)
    aPrispevky[f] = c.C(aFondy[f].sStlpec);
  // -1 tells ZaPodnik that the employee has no insurer or pension company and the fund is left
  // out. This differs from 0, an account not found, which must fail as soon as there is an amount.
  ZaPodnik(aRiadky, aPrispevky, c.I("zdr_poist") != 0 ? nZdravotny : -1, sPoistovna,
           c.I("dochod_poist") != 0 ? nDochodkovy : -1, sSpolocnost);
}

void TMZD_UctovnePohyby::Prijmy(QList<TRiadok>& aRiadky) {
  // value returns a copy, or an empty list for an employee without incomes; the const reference
  // keeps that temporary alive to the end of the method.
  const QList<TPrijem>& a = aPrijmy.value(nPracovnik);
  // Step A: a record per wage type, account and dimensions, in the order the lines
  // come (by dimensions, then code); the lines of a wage type not posted count in
  // the bases all the same.
  QList<TPohyb> aSkupiny;
  QHash<QString, qsizetype> aKde;
  for (const TPrijem& r : a) {
    // Comparing with the last row is enough only because the lines arrive sorted by dimensions; in
    // another order the same dimensions would open several rows.
    if (aRiadky.isEmpty() || aRiadky.last().nUtvar != r.nUtvar || aRiadky.last().nOkruh != r.nOkruh ||
        aRiadky.last().nStroj != r.nStroj)
      aRiadky.append(TRiadok{r.nUtvar, r.nOkruh, r.nStroj, {}, {}});
    // A line may count in several bases. With the flags ANNANN, an amount of 100 adds 100 to ZDR
    // and to STA, INV, NEZ, PFP and REZ.
    for (int f = 0; f < 6; ++f)
      if (r.sFondy.at(f) == QLatin1Char('A'))
        for (TFond x : aFondyPriznaku[f])
          aRiadky.last().aZaklad[x] += r.nSuma;
    if (r.bNeuctovat)
      continue;
    // The separator keeps neighbouring parts from running together: without it unit 1 with
    // activity 23 and unit 12 with activity 3 would give the same key.
    const QString sKluc = QStringList{r.sKod, r.sNazov, QString::number(r.nUcet), QString::number(r.nUtvar),
                                      QString::number(r.nOkruh), QString::number(r.nStroj)}
                              .join(QLatin1Char('\x1f'));
    const auto it = aKde.constFind(sKluc);
    if (it != aKde.constEnd()) {
      aSkupiny[*it].nSuma += r.nSuma;
      continue;
    }
    // The size before the append is the index of the new group. An index stays valid when the list
    // grows and moves its elements, which a pointer would not.
    aKde.insert(sKluc, aSkupiny.size());
    TPohyb p;
    p.sNazov = r.sNazov;
    p.sDm = r.sKod;
    p.nSuma = r.nSuma;
    p.nMd = r.nUcet;
    p.nDal = Ucet("mzd_zav");
    p.nPracovnik = nPracovnik;
    p.nUtvar = r.nUtvar;
    p.nOkruh = r.nOkruh;
    p.nStroj = r.nStroj;
    p.dDatum = dDatum;
    aSkupiny.append(p);
  }
  // Gathered only after the lines are summed, so lines that cancel out, such as 80 and -80 in one
  // group, leave no record.
  for (const TPohyb& p : aSkupiny)
    Zapis(p);
}

void TMZD_UctovnePohyby::Zrazky(int nZmluva) {
  int nUtvar = -1; // the contract's unit, asked once
  for (const TZrazka& r : aZrazky.value(nPracovnik)) {
    TPohyb p;
    p.sNazov = r.sNazov;
    p.sDm = r.sKod;
    p.nSuma = r.nSuma;
    p.nMd = Ucet("mzd_zav");
    p.nDal = r.nUcet;
    p.nPracovnik = nPracovnik;
    p.dDatum = dDatum;
    // A deduction booked to a cost or revenue account carries the contract's unit
    // and the sick-pay activity.
    if (r.nUcet > 0 && (r.sUcet.startsWith(QLatin1Char('5')) || r.sUcet.startsWith(QLatin1Char('6')))) {
      if (nUtvar < 0)
        nUtvar = GetUtvarZmluvy(nPracovnik, nZmluva);
      p.nUtvar = nUtvar;
      p.nOkruh = Ucet("okruh_dpn");
    }
    Zapis(p);
  }
}

void TMZD_UctovnePohyby::Rozdel(QList<TRiadok>& a, const TSumy& aPrispevky) {
  // aZvysok starts as the whole contribution and loses each rounded share, so at the end it holds
  // exactly the rounding difference. Three equal bases and a contribution of 100.00 give a part of
  // 0.3333 and 33.33 a row; the 0.01 left makes the first row 33.34.
  TSumy aZvysok = aPrispevky, aSpolu{};
  for (const TRiadok& r : a)
    for (int f = 0; f < nFondov; ++f)
      aSpolu[f] += r.aZaklad[f];
  for (TRiadok& r : a)
    for (int f = 0; f < nFondov; ++f) {
      r.aPodiel[f] = Currency();
      // A fund with no base in total has nothing to divide by, so its shares stay zero.
      if (aSpolu[f] == Currency())
        continue;
      const Currency nPomer = Currency::Divide(r.aZaklad[f], aSpolu[f], 4, Currency::TRound::HalfUp);
      r.aPodiel[f] = Currency::Multiply(aPrispevky[f], nPomer, 4, Currency::TRound::HalfUp).RoundHalfUp(2);
      aZvysok[f] -= r.aPodiel[f];
    }
  for (TRiadok& r : a)
    for (int f = 0; f < nFondov; ++f)
      if (aZvysok[f] != Currency() && r.aPodiel[f] != Currency()) {
        // The difference can also be negative: 0.01 over two equal bases rounds to 0.01 twice,
        // leaving -0.01, and the first row drops to zero. Clearing aZvysok afterwards keeps later
        // rows from receiving it again.
        r.aPodiel[f] += aZvysok[f];
        aZvysok[f] = Currency();
      }
}

void TMZD_UctovnePohyby::ZaPodnik(QList<TRiadok>& aRiadky, const TSumy& aPrispevky, int nZdravotny,
                                  const QString& sPoistovna, int nDochodkovy, const QString& sSpolocnost) {
  // Must come first, as the loop below reads the shares it stores in the rows.
  Rozdel(aRiadky, aPrispevky);
  for (const TRiadok& r : aRiadky) {
    const int aDim[3] = {r.nUtvar, r.nOkruh, r.nStroj};
    // The three dimensions are remembered independently, so they can come from different rows or
    // even different employees. Once set, a value stays for the rest of the run.
    for (int d = 0; d < 3; ++d)
      if (aPrve[d] < 1 && aDim[d] > 0)
        aPrve[d] = aDim[d];
    for (int f = 0; f < nFondov; ++f) {
      const TFondPodniku& x = aFondy[f];
      TPohyb p;
      p.sNazov = S(x.sNazov);
      // For ZDR and DOC this 0 is a placeholder, replaced below by the analytic account.
      p.nDal = x.sDal ? Ucet(x.sDal) : 0;
      if (f == ZDR || f == DOC) {
        const int nUcet = f == ZDR ? nZdravotny : nDochodkovy;
        if (nUcet < 0) // no insurer, no pension company: nothing of that fund
          continue;
        p.sNazov = p.sNazov.arg(f == ZDR ? sPoistovna : sSpolocnost);
        p.nDal = nUcet;
      }
      p.sDm = QLatin1String(x.sDm);
      p.nSuma = r.aPodiel[f];
      p.nMd = Ucet(x.sMd);
      p.nPracovnik = nPracovnik;
      p.nUtvar = r.nUtvar;
      p.nOkruh = r.nOkruh;
      p.nStroj = r.nStroj;
      p.dDatum = dDatum;
      Zapis(p);
    }
  }
}

void TMZD_UctovnePohyby::SocialnyFond() {
  const int nMd = Ucet("tvorba_soc_fondu_md"), nDal = Ucet("tvorba_soc_fondu_dal");
  // Unlike the other records, a missing account here means that no social fund is posted, and the
  // run goes on without an error.
  if (nMd <= 0 || nDal <= 0)
    return;
  nPolozka = 1;
  // Both values are scalar subqueries, so one row comes back even when the tables hold nothing for
  // the year. The month is given as both ends of BETWEEN, which limits the sum to the payroll
  // month.
  const TSYS_Result r = Spojenie().Exec(
      S("SELECT COALESCE((SELECT zrsocf FROM ksz.mzd_konfig_prikaz WHERE rok = :rok), 0), "
        "(SELECT COALESCE(SUM(COALESCE(u.zak_nah_1, 0) + COALESCE(u.zak_nah_2, 0)), 0) FROM ksz.mzd_uvazok u "
        "JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
        "WHERE s.rok = :rok AND u.mesiac BETWEEN :mesiac AND :mesiac)"),
      {{S("rok"), sRok.toInt()}, {S("mesiac"), nMesiac}});
  const Currency nSadzba = r.AsCurrency(0, 0);
  if (nSadzba == Currency())
    return;
  TPohyb p;
  p.sNazov = S("Tvorba sociálneho fondu");
  p.sDm = S("311");
  // The rate is a percentage, and rounding happens once, on the month's total: 1250.50 at 1
  // percent is 12.505 and becomes 12.51.
  p.nSuma = Currency::MultiplyDivide(r.AsCurrency(0, 1), nSadzba, Currency(100), 2, Currency::TRound::HalfUp);
  p.nMd = nMd;
  p.nDal = nDal;
  p.nUtvar = aPrve[0];
  p.nOkruh = aPrve[1];
  p.nStroj = aPrve[2];
  p.dDatum = dDatum;
  Zapis(p);
}

void TMZD_UctovnePohyby::ZapisNaZapis() {
  // The list is emptied before the saving starts, so records of a failed batch cannot slip into a
  // later one.
  const QList<TPohyb> a = std::exchange(aNaZapis, {});
  const qsizetype nChybny = UlozUctovnePohyby(a, nPolozka);
  if (nChybny >= 0) {
    SYS_Error->SetFail(S("Generovanie účtovného pohybu pre DM \"%1\"  pracovníka %2 nebolo úspešné !")
                           .arg(a[nChybny].sDm, sPracovnik));
    // Leaves the payslip loop at once; GenerujUctovnePohyby catches it and returns false.
    throw EZapis();
  }
}

qsizetype TMZD_UctovnePohyby::UlozUctovnePohyby(const QList<TPohyb>& a, int& nPolozka, const QList<int>& aPolozky) {
  // Counts only the amounts that will be saved, because UlozUctovnyPohyb skips zeros and would
  // leave their reserved numbers unused.
  int nZapisov = 0;
  for (const TPohyb& p : a)
    if (p.nSuma != Currency())
      ++nZapisov;
  SYS_ConnectionForm->RezervujCisla(nZapisov);
  for (qsizetype i = 0; i < a.size(); ++i) {
    int nVlastna = aPolozky.value(i);
    // With own numbers the increment falls on the local copy and the caller's nPolozka does not
    // move; without them it advances from record to record. Past the end of aPolozky value gives
    // 0, which is then not used.
    int& n = i < aPolozky.size() ? nVlastna : nPolozka;
    // Stops at the first failure. The records before it are already saved, and undoing them is up
    // to the caller's transaction.
    if (!UlozUctovnyPohyb(a[i], n))
      return i;
  }
  return -1;
}
