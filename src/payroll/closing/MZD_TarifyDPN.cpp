/*
 * Derives the sick-pay tariffs of a year from the computed pay of the year before. Prepocet locks
 * the source rows, reads them summed by employee and main contract line, and lets Vypocitaj turn
 * each sum into figures. The tariffs go into the sick-leave records one by one inside the loop,
 * while the wage-data values are collected and written by a single statement after it. Vypocitaj
 * itself uses no database.
 */
#include "payroll/closing/MZD_TarifyDPN.h"

#include "payroll/engine/MZD_FunkciaMiezd.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "payroll/engine/MZD_ZakladDPN.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Result.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Spojenie() { return SYS_ConnectionForm->SQLConnect; }

// Per employee with a computed main contract line: the sum of the months' sick-pay
// bases, of the days left out, the main contract's start, the wage-data line and
// the employee's sick-leave record of the month the tariffs go to.
const char* const sZdroj =
    "SELECT v.pracovnik, "
    "sum(CASE WHEN coalesce(u.dlho_nezam, 'N') <> 'N' THEN CASE WHEN coalesce(v.d_kal, 0) = 0 THEN 0 "
    "ELSE coalesce(v.brutto_d, 0) END ELSE coalesce(v.zakfond_nem, 0) END) AS zakfond_dnp, "
    "sum(coalesce(v.d_pk, 0) + coalesce(v.d_pnk, 0) + coalesce(v.d_ok, 0) + coalesce(v.d_onk, 0) + coalesce(v.d_m_1k, 0) "
    "+ coalesce(v.d_m_2k, 0) + coalesce(v.d_vol_nk, 0) + coalesce(v.d_abs_nk, 0) + coalesce(v.d_str_nk, 0)) AS dni_dnp, "
    "zp.druh_ppv, zp.zac_ppv, mp.cislo_subjektu, mp.riadok, "
    "(SELECT min(dh.cislo_subjektu) FROM ksz.mzd_dnp_hlavicka dh JOIN ksz.subjekty ds ON ds.cislo_subjektu = dh.cislo_subjektu "
    " WHERE ds.rok = :rok AND dh.mesiac = :mesiac AND dh.pracovnik = v.pracovnik) AS dnp "
    "FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
    "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = v.pracovnik "
    "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' "
    "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = v.pracovnik "
    "LEFT JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu AND mp.zmluva = zp.zmluva "
    "LEFT JOIN LATERAL (SELECT u.dlho_nezam FROM ksz.mzd_uvazok u JOIN ksz.subjekty us ON us.cislo_subjektu = u.cislo_subjektu "
    " WHERE us.rok = s.rok AND u.mesiac = v.mesiac AND u.pracovnik = v.pracovnik AND u.hlavna = 'A' "
    " ORDER BY u.cislo_subjektu LIMIT 1) u ON true "
    "WHERE s.rok = :zdroj AND mp.pocitat_mzdu = 'A'%1 "
    "GROUP BY v.pracovnik, zp.druh_ppv, zp.zac_ppv, mp.cislo_subjektu, mp.riadok "
    "ORDER BY v.pracovnik, mp.cislo_subjektu, mp.riadok";

// In the locking statement, FOR SHARE stands in a subquery because PostgreSQL does not allow it
// beside an aggregate. The outer count makes the server go through the rows, and so lock them,
// while sending back just one number.
void Prepocet(int nRok, int nMesiac, bool bVsetko) {
  // The source year's computed pay is held against a change until the end.
  Spojenie().Exec(S("SELECT count(*) FROM (SELECT 1 FROM ksz.mzd_vypocet v JOIN ksz.subjekty s "
                    "ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :zdroj FOR SHARE OF v) z"),
                  {{S("zdroj"), nRok - 1}});
  // For nRok 2024 the pay is read from 2023, but the sick-leave record is looked up in 2024.
  // Without bVsetko the added condition leaves out lines whose sposob is 'R'; a null sposob does
  // not meet it either.
  const TSYS_Result r = Spojenie().Exec(S(sZdroj).arg(bVsetko ? QString() : S(" AND mp.sposob <> 'R'")),
                                        {{S("zdroj"), nRok - 1}, {S("rok"), nRok}, {S("mesiac"), nMesiac}});
  const QString sRok = QString::number(nRok);
  const QString sChyba = S("Chyba pri uložení taríf DPN do triedy náhrady príjmu pri DPN !");
  // One record object is reused for the whole loop; each pass loads the employee's record into it
  // by number.
  const std::unique_ptr<TSYS_Zaznam> dnp = TMZD_PridruzenyZaznam::Vytvor(909);
  // The wage-data lines' new values, column by column, written in one statement.
  QStringList aStlpce[10];
  for (int i = 0; i < r.RowCount(); ++i) {
    TSYS_Teplomer::Pozicia(0, 100, i + 1, r.RowCount());
    const TMZD_TarifyDPN::TTarify t = TMZD_TarifyDPN::Vypocitaj(
        nRok, r.AsDate(i, r.Column(S("zac_ppv"))), r.AsCurrency(i, r.Column(S("zakfond_dnp"))),
        r.AsCurrency(i, r.Column(S("dni_dnp"))));
    // The order must match aMena below, because list c is bound to the parameter named there at c.
    // The values are kept as text for the array literals, and the statement casts them back to
    // their types.
    const QString aHodnoty[10] = {QString::number(r.AsInteger(i, r.Column(S("cislo_subjektu")))),
                                  QString::number(r.AsInteger(i, r.Column(S("riadok")))),
                                  t.dOd.toString(Qt::ISODate),
                                  t.dDo.toString(Qt::ISODate),
                                  t.nDni.RoundHalfUp(0).ToNumeric(),
                                  t.nVymZakl.ToNumeric(),
                                  t.nMesZakl.ToNumeric(),
                                  t.nDenZakl.ToNumeric(),
                                  t.nTarifN.ToNumeric(),
                                  t.nTarifV.ToNumeric()};
    for (int c = 0; c < 10; ++c)
      aStlpce[c] << aHodnoty[c];
    // A missing sick-leave record fails as its retrieval does.
    if (!dnp->FRetrieve(int(r.AsInteger(i, r.Column(S("dnp"))))))
      throw EAbort();
    // Only the two tariffs are changed in the sick-leave record; the period and the bases are
    // stored in the wage-data line alone.
    dnp->Hlavicka.Edit();
    dnp->Pole("tarif_n").SetAsCurrency(t.nTarifN);
    dnp->Pole("tarif_v").SetAsCurrency(t.nTarifV);
    TMZD_PridruzenyZaznam::UlozZKodu(*dnp, sChyba, sRok);
  }
  // Without source rows the lists are empty and there is nothing to write.
  if (r.RowCount() == 0)
    return;
  TSYS_Params p{{S("dnes"), SYS_Global->GetCurDate()}};
  const char* const aMena[10] = {"cs", "ri", "od", "dok", "dni", "vym", "mes", "den", "tn", "tv"};
  for (int c = 0; c < 10; ++c)
    p.Set(S(aMena[c]), ArrayLiteral(aStlpce[c]));
  // unnest reads the ten arrays side by side, so their n-th elements form one row. This relies on
  // equal lengths, which the loop ensures by adding one value to each list per source row. Written
  // lines get sposob 'A', so a line marked 'R' that was recomputed under bVsetko is also taken by
  // later runs without it.
  Spojenie().Exec(
      S("UPDATE ksz.mzd_mzdove_udaje_polozka p SET od_dpn = t.od, do_dpn = t.dok, pocet_dni = t.dni, vym_zakl = t.vym, "
        "mes_zakl = t.mes, den_zakl = t.den, tarif_n = t.tn, tarif_v = t.tv, posledny_vyp = :dnes, sposob = 'A' "
        "FROM unnest(CAST(:cs AS integer[]), CAST(:ri AS integer[]), CAST(:od AS date[]), CAST(:dok AS date[]), "
        "CAST(:dni AS numeric[]), CAST(:vym AS numeric[]), CAST(:mes AS numeric[]), CAST(:den AS numeric[]), "
        "CAST(:tn AS numeric[]), CAST(:tv AS numeric[])) AS t (cs, ri, od, dok, dni, vym, mes, den, tn, tv) "
        "WHERE p.cislo_subjektu = t.cs AND p.riadok = t.ri"),
      p);
}

} // namespace

TMZD_TarifyDPN::TTarify TMZD_TarifyDPN::Vypocitaj(int nRok, const QDate& dZacPpv, const Currency& nVymZakl,
                                                  const Currency& nVylucene) {
  TTarify t;
  t.dOd = QDate(nRok - 1, 1, 1);
  // Only a start after 1 January shortens the period; an invalid date or an earlier start keeps
  // the full year.
  if (dZacPpv.isValid() && dZacPpv > t.dOd)
    t.dOd = dZacPpv;
  t.dDo = QDate(nRok - 1, 12, 31);
  // Both end days count, hence the added 1. A start on 1 March 2023 gives 305 + 1 = 306 days, and
  // with 6 days left out 300 remain.
  t.nDni = Currency(t.dOd.daysTo(t.dDo) + 1) - nVylucene;
  // The count falls below zero when more days are left out than the period has, or when the
  // contract starts after 31 December. It is raised to 0 before the base calculations use it.
  if (t.nDni <= Currency())
    t.nDni = Currency();
  // The sum is rounded first, so the monthly and daily bases are derived from the same amount that
  // is stored as vym_zakl.
  t.nVymZakl = nVymZakl.RoundHalfUp(2);
  t.nMesZakl = TMZD_ZakladDPN::MesacnyZaklad(t.nVymZakl, t.nDni);
  t.nDenZakl = TMZD_ZakladDPN::DennyZaklad(t.nVymZakl, t.nDni);
  // The rates are built from text and so do not pass through binary floating point. A daily base
  // of 30 gives tariffs of 7.5 and 16.5.
  t.nTarifN = Currency::Multiply(t.nDenZakl, Currency(QStringView(u"0.25")), 4, Currency::TRound::HalfEven);
  t.nTarifV = Currency::Multiply(t.nDenZakl, Currency(QStringView(u"0.55")), 4, Currency::TRound::HalfEven);
  return t;
}

// As the parameters are captured by reference, the callback is valid only while this call is
// running.
bool TMZD_TarifyDPN::Prepocitaj(int nRok, int nMesiac, bool bVsetko) {
  return TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(74),
                                   {S("Zahájenie prepočtu taríf pre DPN ..."), S("Prepočet taríf bol úspešne vykonaný !"),
                                    S("Prepočet taríf nebol úspešný !"), S("Prepočet taríf ...")},
                                   {0, nRok}, [&] { Prepocet(nRok, nMesiac, bVsetko); });
}
