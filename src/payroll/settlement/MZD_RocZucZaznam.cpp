/*
 * Holds the annual settlement of one employee, describes its columns and does its arithmetic.
 * Inicializuj fills the rows from the payroll and runs Dan, Premia and Zaver; Aktualizuj keeps the
 * editable rows and runs Dan, BezDane and Zaver. These steps pass their values through the
 * record's own fields, read by N and written by Nastav, so their order matters: the tax needs the
 * base, a premium overrides the tax, and the closing rows need both. The settled year is the one
 * before the working year.
 */
#include "payroll/settlement/MZD_RocZucZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_MzdyConst.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/payroll/SYS_MzdyDan.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QDateTime>
#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency Max(const Currency& a, const Currency& b) { return a < b ? b : a; }
Currency Min(const Currency& a, const Currency& b) { return a < b ? a : b; }
Currency Nula() { return Currency(); }

// An amount in whole cents, as the statutory limits hold them.
qint64 Centy(const Currency& n) { return n.RoundHalfUp(2).Raw() / 100; }
// Whole cents as an amount.
Currency ZCentov(qint64 n) { return Currency::FromRaw(n * 100); }

// The employer's figures of employee :p in year :r: the computed pay's totals over
// the months not taxed by withholding, the contribution corrections of the
// deductions, the months of an employment relationship "001" and the income of the
// contracts of agreements (kinds of code 3 and above).
const QString sZamestnavatel = QStringLiteral(
    "SELECT coalesce(sum(coalesce(v.brutto_d, 0)), 0), coalesce(sum(coalesce(v.fond_doc_pod, 0)), 0), "
    "coalesce(sum(coalesce(v.fondy_d, 0)), 0), coalesce(sum(coalesce(v.fond_zdr, 0)), 0), "
    "coalesce(sum(coalesce(v.fond_nem, 0)), 0), coalesce(sum(coalesce(v.fond_sta, 0)), 0), "
    "coalesce(sum(coalesce(v.fond_inv, 0)), 0), coalesce(sum(coalesce(v.fond_nez, 0)), 0), "
    "coalesce(sum(coalesce(v.fond_doc, 0)), 0), coalesce(sum(coalesce(v.dan, 0)), 0), "
    "coalesce(sum(coalesce(v.bondan, 0)), 0), coalesce(sum(coalesce(v.rzzp, 0)), 0), "
    "(SELECT coalesce(sum(coalesce(p.suma, 0)), 0) FROM ksz.mzd_zrazky_polozka p "
    "   JOIN ksz.mzd_zrazky_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
    "   JOIN ksz.subjekty sx ON sx.cislo_subjektu = p.cislo_subjektu "
    "   JOIN ksz.subjekty sd ON sd.cislo_subjektu = p.dm "
    "  WHERE sx.rok = :r AND h.pracovnik = :p AND sd.refer IN ('494', '495', '496', '497')), "
    "(SELECT count(*) FROM ksz.mzd_uvazok u JOIN ksz.subjekty su ON su.cislo_subjektu = u.cislo_subjektu "
    "   JOIN ksz.subjekty sd ON sd.cislo_subjektu = u.druh_ppv "
    "  WHERE u.pracovnik = :p AND su.rok = :r AND sd.refer = '001'), "
    "(SELECT coalesce(sum(coalesce(p.suma, 0)), 0) FROM ksz.mzd_prijem_polozka p "
    "   JOIN ksz.mzd_prijem_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
    "   JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
    "  WHERE s.rok = :r AND h.pracovnik = :p AND h.zmluva IN (SELECT zp.zmluva FROM ksz.mzd_zmluvy_hlavicka zh "
    "   JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu "
    "   JOIN ksz.subjekty sd ON sd.cislo_subjektu = zp.druh_ppv "
    "  WHERE zh.pracovnik = h.pracovnik "
    "    AND CASE WHEN btrim(sd.refer) ~ '^[0-9]+$' THEN btrim(sd.refer)::numeric ELSE 0 END >= 3)) "
    "FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
    "WHERE s.rok = :r AND v.pracovnik = :p AND coalesce(v.brutto_zs, 0) <= 0");

// What initialise reads besides the employer's figures, for employee :p and year :r:
// the largest number of bonus children in a month and the child-months, the bonus
// entitlement of the year, the supplementary pension contributions, whether the main
// contract claims the allowance (the first such line) and the year's full allowance.
const QString sInicializacia = QStringLiteral(
    "SELECT (SELECT coalesce(max(coalesce(v.deti_bonus, 0)), 0) FROM ksz.mzd_vypocet v "
    "   JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :r AND v.pracovnik = :p), "
    "(SELECT coalesce(sum(coalesce(v.deti_bonus, 0)), 0) FROM ksz.mzd_vypocet v "
    "   JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :r AND v.pracovnik = :p), "
    "(SELECT coalesce(sum(coalesce(b.m1, 0) + coalesce(b.m2, 0) + coalesce(b.m3, 0) + coalesce(b.m4, 0) "
    "   + coalesce(b.m5, 0) + coalesce(b.m6, 0) + coalesce(b.m7, 0) + coalesce(b.m8, 0) + coalesce(b.m9, 0) "
    "   + coalesce(b.m10, 0) + coalesce(b.m11, 0) + coalesce(b.m12, 0)), 0) FROM ksz.mzd_danovy_bonus b "
    "   JOIN ksz.subjekty s ON s.cislo_subjektu = b.cislo_subjektu WHERE s.rok = :r AND b.pracovnik = :p), "
    "(SELECT coalesce(sum(coalesce(v.fond_doc, 0)), 0) FROM ksz.mzd_vypocet v "
    "   JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :r AND v.pracovnik = :p), "
    "coalesce((SELECT coalesce(zp.uplatnit, 'N') FROM ksz.mzd_zmluvy_hlavicka zh "
    "   JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu "
    "  WHERE zh.pracovnik = :p AND zp.hlavna = 'A' ORDER BY zp.zmluva, zp.cislo_objektu LIMIT 1), 'N')");

} // namespace

// One table serves the form, which draws its rows from it, and PopisTriedy, which declares the
// same names as database columns; a new entry therefore needs a column too. The numbers 21 and 22
// stand twice because each covers two opposite outcomes, of which Zaver fills one and leaves the
// other at zero. The flag tells whether the clerk may edit the row.
const QList<TMZD_RocZucZaznam::TRiadok>& TMZD_RocZucZaznam::Riadky() {
  static const QList<TRiadok> a = {
      {"brutto", "01", "Úhrn príjmov §5:", true},
      {"brutto_dohody", "01a", "z toho dohody", true},
      {"fondy", "02", "Úhrn poistného:", true},
      {"fondy_sp", "02a", "sociálne poistenie:", true},
      {"fondy_zp", "02b", "zdravotné poistenie:", true},
      {"zakl3", "03", "Základ dane r. 01 - r. 02:", false},
      {"odpoc", "04a", "Na daňovníka:", true},
      {"manz", "04b", "Na manželku/manžela:", true},
      {"dopln_spor", "04c", "Na zaplatené príspevky na DDS:", true},
      {"nezds", "04", "Spolu a.) + b.) + c.):", false},
      {"zdan", "05", "Zdaniteľná mzda r. 03 - r. 04:", false},
      {"dan", "06", "Daň §15:", false},
      {"zampr", "07", "Zamestnanecká prémia:", true},
      {"zampr_nespr", "08", "Suma zam. prémie nesprávne vyplatenej:", true},
      {"nbon", "09", "Nárok na daňový bonus §33:", true},
      {"vbon", "10", "Daňový bonus priznaný a vyplatený:", true},
      {"zbon", "11", "Daňový bonus na vyplatenie po RZD:", false},
      {"zbon_znizeny", "12", "Daňový bonus na vypl. znížený o daň:", false},
      {"sbon", "13", "Daňový bonus na vybratie po RZD:", false},
      {"dan_znizena", "14", "Daň znížená o daňový bonus:", false},
      {"bonus_uroky", "15", "Nárok na daňový bonus na zapl. úroky:", true},
      {"bonus_uroky_znizeny", "16", "Daňový bonus na zapl. úroky - znížený:", false},
      {"dan_znizena_uroky", "17", "Daň znížená o bonus a o bonus na úroky:", false},
      {"suhrn", "18", "Úhrn preddavkov na daň §35:", true},
      {"bnedop", "19", "Nedoplatok daňe - neupravený:", false},
      {"bprepl", "20", "Preplatok daňe - neupravený:", false},
      {"nedop", "21", "Daň na úhradu:", false},
      {"prepl", "21", "Daňový preplatok:", false},
      {"vyberie", "22", "Zamestnávateľ vyberie sumu:", false},
      {"vyplati", "22", "Zamestnávateľ vyplatí sumu:", false},
  };
  return a;
}

// Serves both the record and the overview's grid. Stlpec declares the stored columns and Zoznam
// the columns of the list, so a list column needs its name here as well as a heading.
TSYS_ZaznamPopis TMZD_RocZucZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_rocne_zuctovanie"));
  p.Odkaz(S("pracovnik")).Pole(S("pracovnik_refer")).Popis(S("Osobné číslo")).Pole(S("pracovnik_nazov")).Popis(S("Zamestnanec"));
  for (const TRiadok& r : Riadky())
    p.Stlpec(S(r.sStlpec)).Popis(S(r.sPopis)).Suma();
  // The amounts without a row of the form, kept and printed.
  for (const char* s : {"kup_star", "kup_star_manzelka", "zaklpr", "zakls", "doch_spor", "uc_spor", "ziv_poist",
                        "prac_vzdel", "zdrprac", "danzr", "nbon1", "nbon2"})
    p.Stlpec(S(s)).Suma();
  p.Stlpec(S("datum_vykonania")).Popis(S("Dátum vykonania RZD:"))
      .Stlpec(S("pocet_deti")).Popis(S("Počet detí")).Format(S("0"))
      .Stlpec(S("pocet_mesiacov")).Format(S("0"))
      .Stlpec(S("prmes")).Format(S("0"))
      .Stlpec(S("uhrn_90")).Popis(S("Úhrn príjmov na území SK je 90% a viac zo všetkých príjmov"));
  p.Zoznam(S("cislo_subjektu"), {}, 60).Skryty()
      .Zoznam(S("pracovnik_refer"), S("Číslo"), 70)
      .Zoznam(S("pracovnik_nazov"), S("Pracovník"), 200);
  const std::pair<const char*, const char*> aStlpce[] = {
      {"brutto", "Úhrn príjmov"}, {"fondy", "Poistné"}, {"zakls", "Základ dane"}, {"odpoc", "Odpočítateľné"},
      {"manz", "Odpoč. na manželku"}, {"nezds", "Spolu"}, {"zdan", "Zdaň. mzda"}, {"dan", "Daň"},
      {"nbon", "Nárok bon."}, {"vbon", "Vypl. bon."}, {"zbon", "Bon. na vypl."}, {"sbon", "Bon. vybr."},
      {"suhrn", "Úhrn preddavkov"}, {"nedop", "Nedoplatok"}, {"prepl", "Preplatok"},
      {"bnedop", "Nedoplatok neupr."}, {"bprepl", "Preplatok neupr."}, {"doch_spor", "Dôch. sporenie"},
      {"uc_spor", "Účelové sporenie"}, {"ziv_poist", "Životné poistenie"}, {"zampr", "Zam. prémia"},
      {"vyberie", "Zam. vyberie"}, {"vyplati", "Zam. vyplatí"}, {"dopln_spor", "Príspevky na DDS"},
      {"kup_star", "Kúp. starostlivosť"}, {"bonus_uroky", "Bonus na zapl. úroky"}};
  for (const auto& [sStlpec, sNadpis] : aStlpce)
    p.Zoznam(S(sStlpec), S(sNadpis), 95).Suma();
  p.Zoznam(S("datum_vykonania"), S("Dátum vykonania RZD"), 120).Format(S("dd.mm.yyyy"));
  return p;
}

TMZD_RocZucZaznam::TMZD_RocZucZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
}

// In the working year 2025 the settlement is for 2024. The payroll queries, the statutory values
// and the tax are taken for this year, while the deductions are written into the working year.
int TMZD_RocZucZaznam::RokZuctovania() { return SYS_Global->sRok.toInt() - 1; }

bool TMZD_RocZucZaznam::FAfterReset() {
  // A new record starts with "A", the letter that Inicializuj also takes for yes.
  Pole("uhrn_90").SetAsString(S("A"));
  return true;
}

Currency TMZD_RocZucZaznam::N(const char* sStlpec) const {
  // The cast serves to call Pole from a const method; the field is read and not changed.
  return const_cast<TMZD_RocZucZaznam*>(this)->Pole(sStlpec).AsCurrency();
}

// Four decimals are what a Currency holds in its raw form, where 1900 stands for 0.19. Rounding to
// cents is done by the callers where a row needs it.
void TMZD_RocZucZaznam::Nastav(const char* sStlpec, const Currency& n) { Pole(sStlpec).SetAsCurrency(n.RoundHalfUp(4)); }

void TMZD_RocZucZaznam::Uprav() {
  // A record already being edited or inserted is left as it is, so changes made before a button
  // was pressed are kept.
  if (Hlavicka.State() == TDataSetState::Browse)
    Hlavicka.Edit();
}

// Reads the totals of the settled year and derives the rows from them without changing the record.
// The form keeps the result and hands it to Inicializuj.
TMZD_RocZucZaznam::TZamestnavatel TMZD_RocZucZaznam::Zamestnavatel() const {
  const TSYS_Result r = Hlavicka.Connection()->Exec(
      sZamestnavatel,
      {{S("r"), RokZuctovania()}, {S("p"), const_cast<TMZD_RocZucZaznam*>(this)->Pole("pracovnik").AsInteger()}});
  const auto C = [&r](int c) { return r.RowCount() > 0 ? r.AsCurrency(0, c) : Currency(); };
  TZamestnavatel z;
  // The numbers are positions in the SELECT of sZamestnavatel; a column added in its middle shifts
  // them all, including 13 and 14 used below.
  const Currency nBrutto = C(0), nDocPod = C(1), nFondyD = C(2), nZdr = C(3), nNem = C(4), nSta = C(5), nInv = C(6),
                 nNez = C(7), nDoc = C(8), nDan = C(9), nBondan = C(10), nRzzp = C(11), nOprava = C(12);
  z.nBr = nBrutto + nDocPod;
  // The contributions have two sources: the withheld total with its corrections (nC) and the sum
  // of the single funds (nO). The smaller one counts. Health 400, social 940 and rzzp 20 make
  // 1360; against a withheld 1300, nFo is 1300.
  const Currency nC = nFondyD + nOprava;
  Currency nO = nZdr + nNem + nSta + nInv + nNez;
  // A negative rzzp is left out and does not lower the sum.
  if (Nula() < nRzzp)
    nO += nRzzp;
  z.nFo = Min(nO, nC);
  // The social part is held to the same ceiling, and the health part is the remainder, so the two
  // add up to nFo. In the example above they are 940 and 360.
  z.nSP = Min(nNem + nSta + nInv + nNez, nC);
  z.nZP = z.nFo - z.nSP;
  z.nDp = nDoc;
  z.nPr = nDan;
  z.nBn = nBondan;
  z.nPrac = r.RowCount() > 0 ? int(r.AsInteger(0, 13)) : 0;
  // The income from agreements is a part of the gross, so it may not exceed it.
  z.nBrDoh = Min(C(14), z.nBr);
  return z;
}

bool TMZD_RocZucZaznam::Hodnoty() const {
  const int nRok = RokZuctovania();
  // InitMzdyConst comes first because the calculations read SYS_MzdyConst afterwards. Both callers
  // ask before they touch a field, so a refusal leaves the record unchanged.
  if (InitMzdyConst(nRok) && MaDanovePasma(nRok))
    return true;
  SYS_Error->SetFail(S("Zákonné hodnoty miezd pre rok %1 nie sú k dispozícii, ročné zúčtovanie nie je povolené !").arg(nRok));
  return false;
}

// Overwrites the rows that come from the payroll, including what the clerk typed there. The rows
// manz, zampr_nespr and bonus_uroky are not set here, so whatever they hold enters the sums below.
bool TMZD_RocZucZaznam::Inicializuj(const TZamestnavatel& z) {
  if (!Hodnoty())
    return false;
  const int nRok = RokZuctovania();
  Uprav();
  // This date is what the overview's filter takes as the sign of a performed settlement.
  Pole("datum_vykonania").SetAsDateTime(QDate::currentDate().startOfDay());
  // The outer SELECT has no FROM, so it returns exactly one row even for an employee without
  // payroll data, and the reads below need no row check.
  const TSYS_Result r =
      Hlavicka.Connection()->Exec(sInicializacia, {{S("r"), nRok}, {S("p"), Pole("pracovnik").AsInteger()}});
  Pole("pocet_deti").SetAsInteger(int(r.AsInteger(0, 0)));
  Pole("pocet_mesiacov").SetAsInteger(int(r.AsInteger(0, 1)));
  Nastav("nbon", r.AsCurrency(0, 2));
  // Contributions count up to the statutory maximum; anything above it is dropped.
  Nastav("dopln_spor", Min(r.AsCurrency(0, 3), SYS_MzdyConst->nMaxDDP));
  // An employee without a main contract gets 'N' from the query and so no allowance.
  const bool bUplatni = r.AsString(0, 4).trimmed() == QLatin1String("A");
  Nastav("brutto", z.nBr);
  Nastav("brutto_dohody", z.nBrDoh);
  Nastav("fondy", z.nFo);
  Nastav("fondy_sp", z.nSP);
  Nastav("fondy_zp", z.nZP);
  Nastav("vbon", z.nBn);
  Nastav("suhrn", z.nPr);
  // Uses the values read back from the fields, rounded as stored, so that row 03 agrees with rows
  // 01 and 02.
  const Currency nZakl3 = N("brutto") - N("fondy");
  Nastav("zakl3", nZakl3);
  // The taxpayer's allowance by the base: full up to the first limit, then the
  // amount less a share of the base (cut to three decimals, then to the cent), none
  // from the second limit on; none when the main contract does not claim it.
  const TSYS_MzdyConst& k = *SYS_MzdyConst;
  // The limits are held in whole cents, so the base is converted before comparing: 12345.678 is
  // rounded to 12345.68 and becomes 1234568.
  const qint64 nZaklad = Centy(nZakl3);
  // Stays zero from the second limit on. A base equal to the first limit still gets the full
  // allowance. If the divisor were 4, a base of 25000.31 would give 6250.0775, cut to 6250.077 and
  // rounded to 6250.08, which is then taken from nZivMinKrat44d2.
  Currency nOdpoc;
  if (nZaklad <= k.nZivMinKrat92d8)
    nOdpoc = GetMzdyVarN(S("ODP_ZAKL_ROCNE"), QString::number(nRok));
  else if (nZaklad < k.nZivMinKrat176d8)
    nOdpoc = k.nZivMinKrat44d2 -
             Currency::Divide(nZakl3, Currency(k.nDelitelZakladu), 3, Currency::TRound::Down).RoundHalfUp(2);
  Nastav("odpoc", bUplatni ? nOdpoc : Nula());
  // Premia must follow Dan, because its last step may replace the tax just computed, and Zaver
  // must see the final values of both.
  Dan();
  Premia(z.nPrac);
  Zaver();
  return true;
}

// Recomputes from what the rows now hold and reads no payroll again. Premia is not run, so a
// premium entered by the clerk in row 07 stays.
bool TMZD_RocZucZaznam::Aktualizuj() {
  if (!Hodnoty())
    return false;
  Uprav();
  Pole("datum_vykonania").SetAsDateTime(QDate::currentDate().startOfDay());
  Nastav("zakl3", N("brutto") - N("fondy"));
  Dan();
  // Dan has just written allowances and a tax; where the premium row is not zero they have to be
  // removed again before Zaver reads the tax.
  BezDane();
  Zaver();
  return true;
}

void TMZD_RocZucZaznam::Dan() {
  // The two kup_star amounts have no row on the form but still count in row 04, so it may exceed
  // 04a + 04b + 04c as shown.
  Nastav("nezds", N("odpoc") + N("manz") + N("dopln_spor") + N("kup_star") + N("kup_star_manzelka"));
  // A base of 10000 with allowances of 4180 leaves 5820 to be taxed; allowances larger than the
  // base leave 0, not a negative amount.
  Nastav("zdan", Max(Nula(), N("zakl3") - N("nezds")));
  Nastav("dan", GetDanZPrijmov(N("zdan"), RokZuctovania(), false));
}

// Decides between no premium, one for a gross of at least six but less than twelve minimum wages,
// and one for twelve or more. Needs brutto, zakl3 and odpoc to be set already.
void TMZD_RocZucZaznam::Premia(int nPrac) {
  const TSYS_MzdyConst& k = *SYS_MzdyConst;
  const qint64 nBrutto = Centy(N("brutto"));
  const qint64 nZaklad = Centy(N("zakl3"));
  // Either condition alone rules the premium out. The earlier values are zeroed, because a
  // previous run may have left a premium in the record.
  if (nPrac < 6 || nBrutto < k.nMinMzdaKrat6) {
    Nastav("zaklpr", Nula());
    Pole("prmes").SetAsInteger(0);
    Nastav("zampr", Nula());
    BezDane();
    return;
  }
  const bool bPlnyRok = nBrutto >= k.nMinMzdaKrat12;
  const bool bPodHranicou = nZaklad < k.nOdpocPlna;
  // Three outcomes: the real base for a full-year gross with a base under the limit, a fixed
  // statutory base for a lower gross, and zero for a full-year gross with a base at or over the
  // limit.
  Nastav("zaklpr", bPlnyRok && bPodHranicou ? N("zakl3") : !bPlnyRok ? ZCentov(k.nZaklDaneMinMzdaKrat12) : Nula());
  const int nMesiace = Pole("prmes").AsInteger();
  // The premium of the months, rounded up to the cent.
  const auto ZaMesiace = [nMesiace](const Currency& nRocne) {
    // The product is cut to four decimals and then raised to the cent: 100 a year for 7 months is
    // 58.3333 and becomes 58.34, while 6 months give exactly 50.00.
    return Currency::MultiplyDivide(nRocne, Currency(nMesiace), Currency(12), 4, Currency::TRound::Down)
        .Round(2, Currency::TRound::Up);
  };
  const Currency nSadzba = Currency::FromRaw(1900); // 0.19
  // Remains zero when the gross reaches twelve minimum wages but the base is not under nOdpocPlna.
  // Otherwise it is 19 % of the allowance less the base: 4900 less 4500 leaves 400, which gives 76
  // for twelve months.
  Currency nPremia;
  if (!bPlnyRok)
    nPremia = nMesiace == 12 ? k.nMaxZamPrem
                             : ZaMesiace(Currency::Multiply(N("odpoc") - ZCentov(k.nZaklDaneMinMzdaKrat12), nSadzba, 4,
                                                            Currency::TRound::HalfUp));
  else if (bPodHranicou)
    nPremia = ZaMesiace(Currency::Multiply(N("odpoc") - N("zaklpr"), nSadzba, 4, Currency::TRound::HalfUp));
  // The difference above is negative when the base exceeds the allowance, so the premium is held
  // between zero and the statutory maximum.
  Nastav("zampr", Max(Nula(), Min(nPremia, k.nMaxZamPrem)));
  BezDane();
}

// Has to run after Dan, whose results it replaces. With a zero premium it changes nothing;
// otherwise row 05 takes the base without allowances and the tax is zero.
void TMZD_RocZucZaznam::BezDane() {
  // A premium paid takes the place of the allowances and the tax.
  if (N("zampr") == Nula())
    return;
  Nastav("nezds", Nula());
  Nastav("dan", Nula());
  Nastav("zdan", Max(Nula(), N("zakl3")));
}

// Sets the bonus, the tax after bonuses and the final balance against the advances. An example
// followed below: tax 500, bonus due 300, bonus paid 240, advances 450, and the other inputs zero.
void TMZD_RocZucZaznam::Zaver() {
  // The branches below write one row of a pair, so the rows are cleared first; otherwise the
  // opposite row would keep its amount from an earlier run.
  for (const char* s : {"zbon", "zbon_znizeny", "sbon", "dan_znizena", "bonus_uroky_znizeny", "dan_znizena_uroky",
                        "bnedop", "bprepl", "nedop", "prepl", "vyberie", "vyplati"})
    Nastav(s, Nula());
  const Currency nDan = N("dan"), nNbon = N("nbon"), nVbon = N("vbon"), nUroky = N("bonus_uroky"), nSuhrn = N("suhrn"),
                 nNespr = N("zampr_nespr");
  // A bonus paid beyond the claim is to be taken back; a claim beyond the payments is still to be
  // paid. In the example 300 less 240 puts 60 into zbon, and zbon_znizeny is 0 because the tax
  // exceeds it.
  if (nNbon - nVbon <= Nula()) {
    Nastav("sbon", nVbon - nNbon);
  } else {
    Nastav("zbon", nNbon - nVbon);
    Nastav("zbon_znizeny", Max(Nula(), N("zbon") - nDan));
  }
  // The whole claim lowers the tax, not just its unpaid part: 500 less 300 leaves 200.
  Nastav("dan_znizena", Max(Nula(), nDan - nNbon));
  // The interest bonus goes against the tax left by the line above. A bonus of 50 against 200
  // leaves a tax of 150; against 20 it uses the tax up and leaves 30 of the bonus.
  if (nUroky - N("dan_znizena") <= Nula())
    Nastav("dan_znizena_uroky", N("dan_znizena") - nUroky);
  else
    Nastav("bonus_uroky_znizeny", nUroky - N("dan_znizena"));
  // Compares the tax before bonuses with the advances. In the example 500 against 450 puts 50 into
  // bnedop.
  if (nDan - nSuhrn <= Nula())
    Nastav("bprepl", nSuhrn - nDan);
  else
    Nastav("bnedop", nDan - nSuhrn);
  // The signed result: an overpayment stays negative in prepl.
  const Currency nS = nDan + nVbon + N("zbon_znizeny") + N("bonus_uroky_znizeny") + nNespr - nNbon - nUroky - nSuhrn;
  // The sum is 500 + 240 - 300 - 450 = -10 in the example, so -10 goes into prepl.
  Nastav(nS <= Nula() ? "prepl" : "nedop", nS);
  // Here the sign is the employer's: a positive sum is withheld and a negative one paid out, both
  // stored without a sign. The example gives 50 - 60 = -10, so vyplati is 10. The premium counts
  // here, though not in the sum above.
  const Currency nT = N("bnedop") - N("bprepl") + N("sbon") - N("zbon") + nNespr - N("zampr") - nUroky;
  if (nT <= Nula())
    Nastav("vyplati", -nT);
  else
    Nastav("vyberie", nT);
}

// Needs no statutory values, so it works even for a year that Hodnoty would refuse. Clearing the
// date takes the settlement out of the performed ones.
void TMZD_RocZucZaznam::Nuluj() {
  Uprav();
  Pole("datum_vykonania").Clear();
  for (const char* s : {"brutto", "brutto_dohody", "fondy", "fondy_sp", "fondy_zp", "zdrprac", "zakl3", "odpoc", "manz",
                        "dopln_spor", "kup_star", "kup_star_manzelka", "nezds", "zdan", "dan", "zaklpr", "zampr",
                        "zampr_nespr", "nbon", "nbon1", "nbon2", "vbon", "zbon", "zbon_znizeny", "sbon", "dan_znizena",
                        "bonus_uroky_znizeny", "dan_znizena_uroky", "suhrn", "danzr", "bnedop", "bprepl", "nedop", "prepl",
                        "vyberie", "vyplati"})
    Nastav(s, Nula());
  Pole("prmes").SetAsInteger(0);
}

// Called when the clerk leaves the gross or a contribution field. It sets row 03 alone; the tax
// and the closing rows keep their old values until Aktualizuj or Inicializuj is run.
void TMZD_RocZucZaznam::ZmenaZakladu(const Currency& nBrutto, const Currency& nFondy) {
  // Leaving a field while merely viewing the record must not change it.
  if (Hlavicka.State() == TDataSetState::Browse)
    return;
  Nastav("zakl3", nBrutto - nFondy);
  // The premium was derived from the former base and no longer holds, so it is dropped together
  // with its months.
  for (const char* s : {"zaklpr", "zampr", "zampr_nespr"})
    Nastav(s, Nula());
  Pole("prmes").SetAsInteger(0);
}

KOLMAR_REGISTER_ZAZNAM(TMZD_RocZucForm, TMZD_RocZucZaznam);
