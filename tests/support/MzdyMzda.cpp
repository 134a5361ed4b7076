/*
 * Prepares one month of payroll in the client database, runs the computation for it and reads the
 * results back as text that a test can compare. The constructor sets the year's configuration and
 * two wage types; employees come next, then their wages, deductions and irregular incomes, then
 * Spusti, and only after it do the reading methods have something to show. The working year in
 * SYS_Global is shared with the whole program and is changed for as long as the object lives.
 */
#include "support/MzdyMzda.h"

#include "payroll/engine/MZD_VypocetMiezd2022.h"
#include "payroll/engine/MZD_VypocetMiezd2023.h"
#include "payroll/engine/MZD_VypocetMiezd2026.h"
#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/connection/SYS_Params.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMzdyMzda::TMzdyMzda(TClientSession& t, int nRok, int nMesiac) : t(t), nRok(nRok), nMesiac(nMesiac), m{t, nMesiac, nRok} {
  // Read before it is overwritten, since the destructor puts it back. Objects whose lives overlap
  // must end in the reverse order of their making, or the wrong year stays set.
  sRokPred = SYS_Global->sRok;
  SYS_Global->sRok = QString::number(nRok);
  // An UPDATE only, so the configuration row of nRok must exist already. At the employee's rates a
  // base of 1 000.00 gives 40.00, 14.00, 40.00, 30.00 and 10.00, together 134.00.
  t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET zdrav_zc1 = 4, zdrav_zc2 = 2, nemoc_zc1 = 1.4, staro_zc1 = 4, "
                 "inval_zc1 = 3, zames_zc1 = 1, zdrav_zl1 = 10, zdrav_zl2 = 5, nemoc_zl1 = 1.4, staro_zl1 = 14, "
                 "inval_zl1 = 3, zames_zl1 = 0.5, garan_zl1 = 0.25, rezer_zl1 = 4.75, urazo_zl1 = 0.8, "
                 "odp_zakl = 400, ziv_minimum = 300, zdr_dochod_neplat = 'N', nem_dochod_neplat = 'N', "
                 "sta_dochod_neplat = 'N', inv_dochod_neplat = 'N', zam_dochod_neplat = 'N' WHERE rok = :rok"), {{S("rok"), nRok}});
  // Builds one SET list for all the funds; "zdrav" gives "zdrav_max = 'N', zdrav_min = 'N'", as
  // arg fills both places of %1.
  QStringList aBezLimitov;
  for (const char* sFond : {"zdrav", "nemoc", "garan", "staro", "inval", "zames", "rezer", "urazo"})
    aBezLimitov << S("%1_max = 'N', %1_min = 'N'").arg(S(sFond));
  t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET %1 WHERE rok = :rok").arg(aBezLimitov.join(S(", "))), {{S("rok"), nRok}});
  nZdanena = vstupy.DruhMzdy(S("101"), {{S("hod"), S("A")}, {S("fzd"), S("A")}, {S("fne"), S("A")},
                                        {S("fga"), S("A")}, {S("fdo"), S("A")}, {S("fur"), S("A")},
                                        {S("dza"), S("A")}, {S("ine"), S("A")}});
  nNezdanena = vstupy.DruhMzdy(S("102"), {{S("ine"), S("A")}});
}

TMzdyMzda::~TMzdyMzda() { SYS_Global->sRok = sRokPred; }

TMzdyZamestnanci::TZamestnanec TMzdyMzda::Zamestnanec(const QString& sRefer, bool bPoisteny, const QString& sDruh) {
  const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(sRefer);
  vstupy.MzdoveUdajeHlavicka(z, {{S("zdr_poist"), 1}});
  // The contract starts in the payroll year or in 2024, whichever is earlier: for 2026 on 1
  // January 2024, for 2022 on 1 January 2022, so it already runs in the month computed.
  vstupy.Zmluva(m.Zmluva(z, 1, sDruh, QDate(std::min(nRok, 2024), 1, 1), QDate(), 40), {{S("hlavna"), S("A")}, {S("dlho_nezam"), S("N")}});
  m.MzdoveUdaje(z, 1, S("A"));
  if (!bPoisteny)
    vstupy.MzdoveUdaje(z, 1, {{S("f_rucne"), S("A")}, {S("zdr"), S("N")}, {S("nem"), S("N")}, {S("sta"), S("N")},
                              {S("inv"), S("N")}, {S("zam"), S("N")}, {S("ura"), S("N")}, {S("gar"), S("N")},
                              {S("rez"), S("N")}});
  return z;
}

// The employee's contracts are lines under z.nZmluvy, and the one numbered 1 is the main one.
int TMzdyMzda::Hlavna(const TMzdyZamestnanci::TZamestnanec& z) const {
  return t.owner.Value(S("SELECT cislo_objektu FROM ksz.mzd_zmluvy_polozka WHERE cislo_subjektu = :z AND zmluva = 1"),
                       {{S("z"), z.nZmluvy}})
      .toInt();
}

void TMzdyMzda::Mzda(const TMzdyZamestnanci::TZamestnanec& z, const Currency& nSuma, bool bZdanena) {
  vstupy.Prijem(z, 1, nMesiac, bZdanena ? nZdanena : nNezdanena, nSuma, 21, 168);
}

// A column name cannot be a bound parameter, so it is put into the statement's text; the value is
// bound. Call it before Spusti to have it count in that run.
void TMzdyMzda::Konfig(const QString& sStlpec, const QVariant& v) {
  t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET %1 = :v WHERE rok = :rok").arg(sStlpec), {{S("v"), v}, {S("rok"), nRok}});
}

int TMzdyMzda::Hlavicka(int nTrieda, int nPracovnik, bool bStala) {
  return m.Hlavicka(nTrieda, S("ksz.mzd_zrazky_hlavicka"),
                    {{S("pracovnik"), nPracovnik}, {S("mesiac"), nMesiac}, {S("stale"), bStala ? S("A") : S("N")}});
}

void TMzdyMzda::Zrazka(const TMzdyZamestnanci::TZamestnanec& z, const QString& sKod, const Currency& nSuma,
                       bool bStala, int nVykonat, bool bVynechat) {
  // A standing deduction has its header in class 934, a monthly one in 933; the header's own stale
  // column says the same, and the two must agree.
  const int nHlavicka = Hlavicka(bStala ? 934 : 933, z.nPracovnik, bStala);
  // Lines are numbered from 1 within their header. The wage type is looked up by its code, trimmed
  // of trailing spaces; an unknown code gives NULL in dm.
  t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma, vykonat, vynechat_z_prikazu) "
                 "VALUES (:h, (SELECT coalesce(max(riadok), 0) + 1 FROM ksz.mzd_zrazky_polozka WHERE cislo_subjektu "
                 "= :h), (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND rtrim(refer) = :kod), :suma, "
                 ":vykonat, :vynechat)"),
               {{S("h"), nHlavicka},
                {S("kod"), sKod},
                {S("suma"), CurrVar(nSuma)},
                {S("vykonat"), nVykonat < 0 ? QVariant() : QVariant(nVykonat)},
                {S("vynechat"), bVynechat ? S("A") : S("N")}});
}

// The code is looked up in folder 917; one that is not there gives NULL, not the method set
// before.
void TMzdyMzda::SposobVyplaty(const TMzdyZamestnanci::TZamestnanec& z, const QString& sKod) {
  t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET sposob_vypl = (SELECT cislo_subjektu FROM ksz.subjekty "
                 "WHERE zlozka = 917 AND rtrim(refer) = :kod) WHERE cislo_subjektu = :m"),
               {{S("kod"), sKod}, {S("m"), z.nMzdoveUdaje}});
}

int TMzdyMzda::NpRiadok(const TMzdyZamestnanci::TZamestnanec& z, int nRokRoz, int nMesiacRoz, const Currency& nNem,
                        const Currency& nNez, bool bNeprepocitat, const Currency& nStaraNem) {
  int n = t.owner.Value(S("SELECT cislo_subjektu FROM ksz.mzd_np_hlavicka WHERE pracovnik = :p AND zmluva = 1 "
                          "AND mesiac = :m"),
                        {{S("p"), z.nPracovnik}, {S("m"), nMesiac}})
              .toInt();
  if (n == 0) {
    n = m.Register(936, nRok, QString::number(z.nPracovnik));
    t.owner.Exec(S("INSERT INTO ksz.mzd_np_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) VALUES (:n, :p, 1, :m)"),
                 {{S("n"), n}, {S("p"), z.nPracovnik}, {S("m"), nMesiac}});
  }
  return t.owner
      .Value(S("INSERT INTO ksz.mzd_np_polozka (cislo_subjektu, riadok, rok_roz, mesiac_roz, typ_zam, zakfond_nem, "
               "zakfond_nez, neprepocitat, fond_nem) VALUES (:n, (SELECT coalesce(max(riadok), 0) + 1 FROM "
               "ksz.mzd_np_polozka WHERE cislo_subjektu = :n), :rok, :mes, 'ZEC', :nem, :nez, :nep, :stara) "
               "RETURNING cislo_objektu"),
             {{S("n"), n},
              {S("rok"), nRokRoz},
              {S("mes"), nMesiacRoz},
              {S("nem"), CurrVar(nNem)},
              {S("nez"), CurrVar(nNez)},
              {S("nep"), bNeprepocitat ? S("A") : S("N")},
              {S("stara"), CurrVar(nStaraNem)}})
      .toInt();
}

QStringList TMzdyMzda::Spusti() {
  // Counted before the run, so that mid(n) below returns this run's messages without those of
  // earlier ones.
  const qsizetype n = t.MessageTexts().size();
  // Clears the flag in every row, so a repeated run starts with it as the first did.
  t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N'"));
  // The newest engine whose year has come is used: 2024 runs the one of 2023, 2027 the one of
  // 2026. The engine of 2022 gets true for earlier years and for January and February 2022, and
  // false from March 2022 on.
  if (nRok >= 2026)
    TMZD_VypocetMiezd2026().Vypocitaj({nMesiac, 0, true});
  else if (nRok >= 2023)
    TMZD_VypocetMiezd2023().Vypocitaj({nMesiac, 0, true});
  else
    TMZD_VypocetMiezd2022(nRok < 2022 || nMesiac < 3).Vypocitaj({nMesiac, 0, true});
  return t.MessageTexts().mid(n);
}

QString TMzdyMzda::Mzda(const TMzdyZamestnanci::TZamestnanec& z, const QString& sStlpce) const {
  QStringList a;
  // Trailing zeros go first, then a point left bare: 1234.50 becomes 1234.5 and 100.00 becomes
  // 100, while 100 without a point keeps its zeros. NULL becomes an empty text because concat_ws
  // skips NULLs, and the values after it would move one place to the left.
  for (const QString& s : sStlpce.split(u' '))
    a << S("coalesce(regexp_replace(regexp_replace(v.%1::text, '(\\.[0-9]*?)0+$', '\\1'), '\\.$', ''), '')").arg(s);
  return t.owner
      .Value(S("SELECT coalesce((SELECT concat_ws(' ', %1) FROM ksz.mzd_vypocet v JOIN ksz.subjekty s "
               "ON s.cislo_subjektu = v.cislo_subjektu WHERE v.pracovnik = :p AND v.mesiac = :m AND s.rok = :rok), '-')")
                 .arg(a.join(S(", "))),
             {{S("p"), z.nPracovnik}, {S("rok"), nRok}, {S("m"), nMesiac}})
      .toString();
}

// concat_ws skips a NULL together with its colon, so a line without popis has three parts, not
// four. An employee without log lines gives an empty text.
QString TMzdyMzda::Chyby(const TMzdyZamestnanci::TZamestnanec& z) const {
  return t.owner
      .Value(S("SELECT string_agg(concat_ws(':', c.text, c.popis, trim_scale(c.zraz), trim_scale(c.nezraz)), ' | ' "
               "ORDER BY c.riadok, c.cislo_subjektu) FROM ksz.mzd_chyba c WHERE c.pracovnik = :p"),
             {{S("p"), z.nPracovnik}})
      .toString();
}

QString TMzdyMzda::Bonusy(const TMzdyZamestnanci::TZamestnanec& z) const {
  return t.owner
      .Value(S("SELECT string_agg(b.riadok_deti || ':' || coalesce(trim_scale(b.m%1)::text, '-'), ' ' "
               "ORDER BY b.riadok_deti, b.cislo_subjektu) FROM ksz.mzd_danovy_bonus b JOIN ksz.subjekty s "
               "ON s.cislo_subjektu = b.cislo_subjektu WHERE b.pracovnik = :p AND s.rok = :rok").arg(nMesiac),
             {{S("p"), z.nPracovnik}, {S("rok"), nRok}})
      .toString();
}
