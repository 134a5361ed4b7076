#include "payroll/closing/MZD_UzavierkaMesiaca.h"

#include "payroll/engine/MZD_FunkciaMiezd.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "payroll/inputs/MZD_PrijemZaznam.h"
#include "payroll/closing/MZD_UctovnePohyby.h"
#include "payroll/engine/MZD_VnorenaFunkcia.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/connection/SYS_Result.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDate>
#include <QHash>
#include <memory>
#include <algorithm>
#include <initializer_list>
#include <QStringList>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Spojenie() { return SYS_ConnectionForm->SQLConnect; }

QVariant V(const TSYS_Result& r, int i, const char* sStlpec) { return r.Value(i, r.Column(S(sStlpec))); }
int N(const TSYS_Result& r, int i, const char* sStlpec) { return int(r.AsInteger(i, r.Column(S(sStlpec)))); }
Currency C(const TSYS_Result& r, int i, const char* sStlpec) { return r.AsCurrency(i, r.Column(S(sStlpec))); }

// The working year and payroll month a run works on, and the months around it.
struct TObdobie {
  int nRok = 0, nMesiac = 0;
  // The period after month nMesiac (December: January of the next year).
  int nBudRok() const { return nMesiac >= 12 ? nRok + 1 : nRok; }
  int nBudMes() const { return nMesiac >= 12 ? 1 : nMesiac + 1; }
};

// A phase of a run of nFaz phases: its caption, the position back at 1.
void Faza(const char* sText, int nFaza) {
  TSYS_Teplomer::Popis(S(sText).arg(nFaza));
  TSYS_Teplomer::Pozicia(1);
}

// Deletes the records that sSql (one column of record numbers) selects, each as a
// user's deletion would (its hooks, references and history), a hundred at a time in
// few trips, each hundred moving the progress; a record that cannot go is reported
// by the deletion, which stops there, and fails the run at its end.
void VymazZaznamy(const QString& sSql, const TSYS_Params& p) {
  const TSYS_Result r = Spojenie().Exec(sSql, p);
  const int nNaraz = 100;
  for (int i = 0; i < r.RowCount(); i += nNaraz) {
    QList<int> a;
    for (int j = i; j < std::min(i + nNaraz, r.RowCount()); ++j)
      a << int(r.AsInteger(j, 0));
    if (!DeleteSubjekty(a))
      return;
    TSYS_Teplomer::Pozicia(0, 100, i + int(a.size()), r.RowCount());
  }
}

// The vacation records (column dovolenka of r) loaded, each once, before any is
// saved: their reads go in one trip.
QHash<int, std::shared_ptr<TSYS_Zaznam>> NacitajDovolenky(const TSYS_Result& r) {
  QHash<int, std::shared_ptr<TSYS_Zaznam>> a;
  QList<int> aCisla;
  QList<TSYS_Connection::TRead> aCitania;
  for (int i = 0; i < r.RowCount(); ++i) {
    const int n = N(r, i, "dovolenka");
    if (n < 1 || a.contains(n))
      continue;
    const std::shared_ptr<TSYS_Zaznam> z = TMZD_PridruzenyZaznam::Vytvor(910);
    a.insert(n, z);
    aCisla << n;
    aCitania << z->CitaniaFRetrieve(n);
  }
  Spojenie().ReadAhead(aCitania);
  for (int n : std::as_const(aCisla))
    if (!a.value(n)->FRetrieve(n))
      throw EKolmar(S("Chyba pri uložení dovoleniek !"));
  return a;
}

// The month's vacation figures of the computed pay booked (nZnamienko 1) into the
// contracts' vacation records of the year and their wage-data lines, or taken back
// out (-1): the month's column gets the days taken, or 0.
void Dovolenky(const TObdobie& o, int nZnamienko) {
  const TSYS_Result r = Spojenie().Exec(
      S("SELECT u.pracovnik, u.zmluva, u.d_dov, u.k_dov, u.p_dov, u.z_dov, mh.cislo_subjektu AS id_mzdy, "
        "(SELECT min(d.cislo_subjektu) FROM ksz.mzd_dovolenka d JOIN ksz.subjekty ds ON ds.cislo_subjektu = d.cislo_subjektu "
        " WHERE ds.rok = :rok AND d.pracovnik = u.pracovnik AND d.zmluva = u.zmluva) AS dovolenka "
        "FROM ksz.mzd_uvazok u JOIN ksz.subjekty us ON us.cislo_subjektu = u.cislo_subjektu "
        "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = u.pracovnik "
        "WHERE us.rok = :rok AND u.mesiac = :mesiac ORDER BY u.pracovnik, u.zmluva, u.cislo_subjektu"),
      {{S("rok"), o.nRok}, {S("mesiac"), o.nMesiac}});
  const QHash<int, std::shared_ptr<TSYS_Zaznam>> aZaznamy = NacitajDovolenky(r);
  const QByteArray sMesiac = QByteArray("m") + QByteArray::number(o.nMesiac);
  const Currency k(nZnamienko);
  for (int i = 0; i < r.RowCount(); ++i) {
    TSYS_Teplomer::Pozicia(0, 100, i + 1, r.RowCount());
    const int nDovolenka = N(r, i, "dovolenka");
    if (nDovolenka < 1)
      continue;
    const Currency d = C(r, i, "d_dov"), p = C(r, i, "p_dov"), kr = C(r, i, "k_dov");
    TSYS_Zaznam* const z = aZaznamy.value(nDovolenka).get();
    z->Hlavicka.Edit();
    z->Pole(sMesiac.constData()).SetAsCurrency(nZnamienko > 0 ? d : Currency());
    z->Pole("cerpanie").SetAsCurrency(z->Pole("cerpanie").AsCurrency() + d * k);
    z->Pole("preplatena").SetAsCurrency(z->Pole("preplatena").AsCurrency() + p * k);
    z->Pole("kratenie").SetAsCurrency(z->Pole("kratenie").AsCurrency() + kr * k);
    TMZD_PridruzenyZaznam::UlozZKodu(*z, S("Chyba pri uložení dovoleniek !"), QString::number(o.nRok));
    // The balance after the month comes from the computation; taken back, the days
    // return to it.
    const QString sZostatok = nZnamienko > 0 ? S(":z") : S("round(coalesce(zostatok, 0.0) - :d - :p - :k, 2)");
    // Nothing waits for its answer: it travels with the next statement, a failure
    // told as the vacation's.
    const TSYS_Connection::TZapisuje zapisuje(Spojenie(), S("Chyba pri uložení dovoleniek !"));
    Spojenie().ExecLater(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET cerpanie = round(coalesce(cerpanie, 0.0) + :d, 2), "
                      "preplatena = round(coalesce(preplatena, 0.0) + :p, 2), "
                      "kratenie = round(coalesce(kratenie, 0.0) + :k, 2), zostatok = %1 "
                      "WHERE cislo_subjektu = :h AND zmluva = :zm")
                        .arg(sZostatok),
                    {{S("d"), QVariant::fromValue(d * k)}, {S("p"), QVariant::fromValue(p * k)},
                     {S("k"), QVariant::fromValue(kr * k)}, {S("z"), QVariant::fromValue(C(r, i, "z_dov").RoundHalfUp(2))},
                     {S("h"), N(r, i, "id_mzdy")}, {S("zm"), N(r, i, "zmluva")}});
  }
}

// A record the run makes anew nPocet times: its code is numbered at its save under
// the folder's lock, as the proposal of its start would have been, without reading
// the folder's mask and code at the start; nobody asks its version after a save; and
// the register numbers of all nPocet records come in one trip, so that no record's
// save waits for its number.
void NovyZaznamBehu(TSYS_Zaznam& z, int nPocet) {
  z.bCisloPriUlozeni = true;
  z.bBezVerzie = true;
  SYS_ConnectionForm->RezervujCisla(nPocet);
}

// The compute flags of the contracts of headers r (columns pracovnik and zmluva),
// which an income's lines ask, read at once for the records saved next.
void PocitaMzduVopred(TSYS_Zaznam& z, const TSYS_Result& r) {
  auto* p = dynamic_cast<TMZD_PrijemZaznam*>(&z);
  if (!p || r.Column(S("zmluva")) < 0)
    return;
  QList<QPair<int, int>> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << QPair<int, int>{N(r, i, "pracovnik"), N(r, i, "zmluva")};
  p->PocitaMzduVopred(a);
}

// One kind of the next month's inputs that the closing makes from the closed
// month's: its class and table, the columns a header is told by and those it
// copies, and for a kind carried with its lines, their table and columns.
struct TVstup {
  int nTrieda;
  const char* sTabulka;
  const char* sStale;          // the header's flag; nullptr: the table has none
  QStringList aKluc;           // one header per these in a month
  QStringList aPolia;          // the header's columns copied besides the month
  const char* sPolozky;        // nullptr: the lines are not copied
  QStringList aStlpcePoloziek; // copied as they are
  bool bVykonat;               // the months still to make it count one down
  const char* sChybaHlavicky;
  const char* sChybaPolozky;
};

void Vstup(const TObdobie& o, const TVstup& v) {
  QStringList aRovnake;
  for (const QString& s : v.aKluc)
    aRovnake << S("n.%1 IS NOT DISTINCT FROM h.%1").arg(s);
  if (v.sStale)
    aRovnake << S("n.stale = h.stale");
  const QString sStale = v.sStale ? S(" AND h.stale = '%1'").arg(QLatin1String(v.sStale)) : QString();
  const TSYS_Result r = Spojenie().Exec(
      S("SELECT h.cislo_subjektu, h.%1 FROM %2 h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
        "WHERE s.rok = :rok AND h.mesiac = :mesiac%3 AND NOT EXISTS (SELECT 1 FROM %2 n JOIN ksz.subjekty ns "
        "ON ns.cislo_subjektu = n.cislo_subjektu WHERE ns.rok = :brok AND n.mesiac = :bmes AND %4) "
        "ORDER BY h.%5, h.cislo_subjektu")
          .arg(v.aPolia.join(S(", h.")), QLatin1String(v.sTabulka), sStale, aRovnake.join(S(" AND ")),
               v.aKluc.join(S(", h."))),
      {{S("rok"), o.nRok}, {S("mesiac"), o.nMesiac}, {S("brok"), o.nBudRok()}, {S("bmes"), o.nBudMes()}});
  const QString sBudRok = QString::number(o.nBudRok());
  const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(v.nTrieda);
  NovyZaznamBehu(*p, r.RowCount());
  auto* d = dynamic_cast<TSYS_DokladZaznam*>(p.get());
  if (d)
    d->bBezCitaniaPoloziek = true;
  // The lines of every header copied, read at once, by header in their order.
  TSYS_Result l;
  QHash<int, QList<int>> aRiadky;
  if (v.sPolozky && d && r.RowCount() > 0) {
    QList<int> aHlavicky;
    for (int i = 0; i < r.RowCount(); ++i)
      aHlavicky << N(r, i, "cislo_subjektu");
    l = Spojenie().Exec(S("SELECT cislo_subjektu AS zdroj, %1 FROM %2 WHERE cislo_subjektu = ANY(CAST(:h AS integer[])) "
                          "ORDER BY cislo_subjektu, riadok, cislo_objektu")
                            .arg(v.aStlpcePoloziek.join(S(", ")), QLatin1String(v.sPolozky)),
                        {{S("h"), IntArrayToSQLArray(aHlavicky)}});
    for (int j = 0; j < l.RowCount(); ++j)
      aRiadky[int(l.AsInteger(j, 0))] << j;
    PocitaMzduVopred(*p, r);
  }
  for (int i = 0; i < r.RowCount(); ++i) {
    TSYS_Teplomer::Pozicia(0, 100, i + 1, r.RowCount());
    if (!p->FReset(v.nTrieda, sBudRok))
      throw EKolmar(S(v.sChybaHlavicky));
    for (const QString& s : v.aPolia)
      p->Hlavicka.FieldByName(s).SetValue(r.Value(i, r.Column(s)));
    p->Pole("mesiac").SetAsInteger(o.nBudMes());
    // The header and its lines in one save.
    const QList<int> aZdroja = aRiadky.value(N(r, i, "cislo_subjektu"));
    if (aZdroja.isEmpty()) {
      TMZD_PridruzenyZaznam::UlozZKodu(*p, S(v.sChybaHlavicky), sBudRok);
      continue;
    }
    for (int j : aZdroja) {
      if (!d->FResetPolozka())
        throw EKolmar(S(v.sChybaPolozky));
      for (int c = 1; c < l.ColumnCount(); ++c)
        d->Polozka.FieldByName(l.ColumnName(c)).SetValue(l.Value(j, c));
      if (v.bVykonat && !l.IsNull(j, l.Column(S("vykonat")))) {
        const qint64 n = l.AsInteger(j, l.Column(S("vykonat")));
        d->PoleRiadku("vykonat").SetAsInteger(n > 0 ? n - 1 : 0);
      }
      if (!d->PostPolozka())
        throw EKolmar(S(v.sChybaPolozky));
    }
    TMZD_PridruzenyZaznam::UlozZKodu(*p, S(v.sChybaPolozky), sBudRok);
  }
}

const TVstup aVstupy[] = {
    {925, "ksz.mzd_prijem_hlavicka", "N", {S("pracovnik"), S("zmluva")}, {S("pracovnik"), S("zmluva")}, nullptr, {},
     false, "Chyba pri uložení hlavičky hrubých miezd !", ""},
    {926, "ksz.mzd_prijem_hlavicka", "A", {S("pracovnik"), S("zmluva")}, {S("pracovnik"), S("zmluva")},
     "ksz.mzd_prijem_polozka",
     {S("datum"), S("dm"), S("dni"), S("sadzba"), S("hodiny"), S("mnozstvo"), S("suma"), S("utvar"), S("okruh"), S("stroj")},
     false, "Chyba pri uložení hlavičky pravidelných príjmov !", "Chyba pri uložení položky pravidelných príjmov !"},
    {909, "ksz.mzd_dnp_hlavicka", nullptr, {S("pracovnik")}, {S("pracovnik"), S("typ"), S("tarif_n"), S("tarif_v")},
     nullptr, {}, false, "Chyba pri uložení hlavičky náhrady pri DPN !", ""},
    {933, "ksz.mzd_zrazky_hlavicka", "N", {S("pracovnik")}, {S("pracovnik")}, nullptr, {}, false,
     "Chyba pri uložení hlavičky mesačných zrážok !", ""},
    {934, "ksz.mzd_zrazky_hlavicka", "A", {S("pracovnik")}, {S("pracovnik")}, "ksz.mzd_zrazky_polozka",
     {S("dm"), S("mnozstvo"), S("suma"), S("pc"), S("vynechat_z_prikazu"), S("vykonat")}, true,
     "Chyba pri uložení hlavičky pravidelných mesačných zrážok !",
     "Chyba pri uložení položky pravidelných mesačných zrážok !"},
};

// The employees whose contracts the closings walk: registered in the year or
// before, not removed by it, with a contract open or ending in it.
const char* const sZamestnanciZmluv =
    "SELECT z.cislo_subjektu, (SELECT min(zh.cislo_subjektu) FROM ksz.mzd_zmluvy_hlavicka zh "
    " WHERE zh.pracovnik = z.cislo_subjektu) AS zmluvy "
    "FROM ksz.mzd_zakladne_udaje z JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu "
    "WHERE coalesce(s.rok, 0) <= :rok AND (z.rok_vymaz IS NULL OR z.rok_vymaz = 0 OR z.rok_vymaz > :rok)";

TSYS_Result Zamestnanci(const TObdobie& o) {
  return Spojenie().Exec(
      S("SELECT * FROM (%1) e WHERE EXISTS (SELECT 1 FROM ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zp "
        "ON zp.cislo_subjektu = zh.cislo_subjektu WHERE zh.pracovnik = e.cislo_subjektu "
        "AND (zp.ukon_ppv IS NULL OR extract(year FROM zp.ukon_ppv) = :rok)) "
        "ORDER BY (SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = e.cislo_subjektu), e.cislo_subjektu")
          .arg(S(sZamestnanciZmluv)),
      {{S("rok"), o.nRok}});
}

// The compute-pay flags of the wage-data lines of the employees e: sKoniec the
// condition on the contract's end U that sets sKoniecHodnota, sZaciatok on its
// start Z that sets sZaciatokHodnota (written last, so it wins).
void Priznaky(const TSYS_Result& e, const QString& sKoniec, const char* sKoniecHodnota, const QString& sZaciatok,
              const char* sZaciatokHodnota, const TSYS_Params& p) {
  QStringList a;
  for (int i = 0; i < e.RowCount(); ++i)
    a << QString::number(e.AsInteger(i, 0));
  if (a.isEmpty())
    return;
  Spojenie().Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka p SET pocitat_mzdu = CASE WHEN %1 THEN '%2' WHEN %3 THEN '%4' "
                    "ELSE p.pocitat_mzdu END FROM ksz.mzd_mzdove_udaje_hlavicka h, ksz.mzd_zmluvy_polozka zp "
                    "WHERE h.cislo_subjektu = p.cislo_subjektu AND h.pracovnik IN (%5) AND zp.zmluva = p.zmluva "
                    "AND zp.cislo_subjektu = (SELECT min(zh.cislo_subjektu) FROM ksz.mzd_zmluvy_hlavicka zh "
                    "WHERE zh.pracovnik = h.pracovnik)")
                      .arg(sZaciatok, QLatin1String(sZaciatokHodnota), sKoniec, QLatin1String(sKoniecHodnota),
                           a.join(S(", "))),
                  p);
}

// Each employee's contract record saved again through its first line, which
// settles the main contract and the open contracts' count; bPrazdne: one without
// lines gets neither.
void UlozZmluvy(const TSYS_Result& e, bool bPrazdne) {
  const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(924);
  auto* d = dynamic_cast<TSYS_DokladZaznam*>(p.get());
  const QString sChyba = S("Chyba pri uložení položky pracovného zaradenia pracovníka !");
  for (int i = 0; i < e.RowCount(); ++i) {
    TSYS_Teplomer::Pozicia(0, 100, i + 1, e.RowCount());
    const int nZmluvy = N(e, i, "zmluvy");
    if (nZmluvy < 1 || !d)
      continue;
    if (!p->FRetrieve(nZmluvy))
      throw EKolmar(sChyba);
    if (d->Polozka.RecordCount() > 0) {
      d->Polozka.First();
      d->Polozka.Edit();
    } else if (bPrazdne) {
      p->Hlavicka.Edit();
      p->Pole("neukoncene").SetAsInteger(0);
      p->Pole("hlavna").SetAsInteger(0);
    } else {
      continue;
    }
    TMZD_PridruzenyZaznam::UlozZKodu(*p, sChyba);
  }
}

void Zmluvy(const TObdobie& o) {
  const TSYS_Result e = Zamestnanci(o);
  // Ended in the closed month or before: no longer computed; starting in the next
  // period: computed.
  Priznaky(e,
           S("zp.ukon_ppv IS NOT NULL AND ((extract(year FROM zp.ukon_ppv) = :rok AND extract(month FROM zp.ukon_ppv) <= :mesiac) "
             "OR extract(year FROM zp.ukon_ppv) < :rok)"),
           "N",
           S("extract(year FROM zp.zac_ppv) = :brok AND extract(month FROM zp.zac_ppv) = :bmes"), "A",
           {{S("rok"), o.nRok}, {S("mesiac"), o.nMesiac}, {S("brok"), o.nBudRok()}, {S("bmes"), o.nBudMes()}});
  UlozZmluvy(e, false);
  QStringList a;
  for (int i = 0; i < e.RowCount(); ++i)
    if (N(e, i, "zmluvy") > 0)
      a << QString::number(N(e, i, "zmluvy"));
  if (!a.isEmpty())
    Spojenie().Exec(S("UPDATE ksz.mzd_zmluvy_hlavicka h SET neukoncene = (SELECT count(*) FROM ksz.mzd_zmluvy_polozka p "
                      "WHERE p.cislo_subjektu = h.cislo_subjektu AND p.ukon_ppv IS NULL) WHERE h.cislo_subjektu IN (%1)")
                        .arg(a.join(S(", "))));
}

// The next year's annual tax settlement records, one per employee settled in the year.
void RocneZuctovanie(const TObdobie& o) {
  const TSYS_Result r = Spojenie().Exec(
      S("SELECT r.pracovnik FROM ksz.mzd_rocne_zuctovanie r JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu "
        "WHERE s.rok = :rok ORDER BY r.pracovnik, r.cislo_subjektu"),
      {{S("rok"), o.nRok}});
  const QString sRok = QString::number(o.nRok + 1);
  const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(927);
  const QString sChyba = S("Chyba pri uložení záznamu do triedy ročného zúčtovania dane !");
  for (int i = 0; i < r.RowCount(); ++i) {
    TSYS_Teplomer::Pozicia(0, 100, i + 1, r.RowCount());
    if (!p->FReset(927, sRok))
      throw EKolmar(sChyba);
    p->Pole("pracovnik").SetAsInteger(r.AsInteger(i, 0));
    TMZD_PridruzenyZaznam::UlozZKodu(*p, sChyba, sRok);
  }
}

void VymazChyby() { VymazZaznamy(S("SELECT cislo_subjektu FROM ksz.mzd_chyba ORDER BY cislo_subjektu"), {}); }

// The payroll month moved by nKrok; when it now is one of aPriemery, the averages
// valid in it (function 73, made at the run's start); then the working-time fund of
// the month it now is.
int PosunMesiac(int nKrok, TMZD_VnorenaFunkcia& priemery, std::initializer_list<int> aPriemery) {
  SYS_Global->SetLokalVar(SYS_Global->srMzdyMesiac, QString::number(GetMzdyMesiac() + nKrok));
  const int nNovy = GetMzdyMesiac();
  if (std::find(aPriemery.begin(), aPriemery.end(), nNovy) != aPriemery.end())
    priemery.Spusti({{S("ROK"), SYS_Global->sRok.toInt()}, {S("MESIAC"), nNovy}}, S("Chyba pri prepočte priemerov !"));
  if (nNovy >= 1 && nNovy <= 12 && !PrepPrFond())
    throw EKolmar(S("Chyba pri prepočte pracovného fondu !"));
  return nNovy;
}

const char* const sFaza68 = "Uzávierka aktuálneho mesiaca - fáza %1 z 10 ...";
const char* const sFaza72 = "Zrušenie uzávierky mesiaca - fáza %1 z 5...";

void Uzavierka() {
  TMZD_VnorenaFunkcia priemery(922, 73, 922);
  const TObdobie o{SYS_Global->sRok.toInt(), GetMzdyMesiac()};
  if (GetPocetNevypocitanych(false) > 0)
    throw EKolmar(S("Nie je možné vykonať uzávierku mesiaca !"));
  Faza(sFaza68, 1);
  Dovolenky(o, 1);
  for (int i = 0; i < 5; ++i) {
    Faza(sFaza68, i + 2);
    Vstup(o, aVstupy[i]);
  }
  Faza(sFaza68, 7);
  Zmluvy(o);
  Faza(sFaza68, 8);
  if (o.nMesiac == 12)
    RocneZuctovanie(o);
  Faza(sFaza68, 9);
  VymazChyby();
  if (GetMzdyVarS(S("UCTOVAT")) == QLatin1String("A") && SYS_Global->IsPU() &&
      !TMZD_UctovnePohyby().GenerujUctovnePohyby())
    throw EKolmar(S("Chyba pri zaúčtovaní pohybov !"));
  Faza(sFaza68, 10);
  TSYS_Teplomer::Pozicia(100);
  PosunMesiac(1, priemery, {4, 7, 10});
  TSYS_Teplomer::Pozicia(100);
}

void Zrusenie() {
  TMZD_VnorenaFunkcia priemery(922, 73, 922);
  const int nRok = SYS_Global->sRok.toInt(), nMesiac = GetMzdyMesiac();
  // The open period: January of the next year once December is closed.
  const TSYS_Params otvorene{{S("rok"), nMesiac == 13 ? nRok + 1 : nRok}, {S("mesiac"), nMesiac == 13 ? 1 : nMesiac}};
  const TObdobie r{nRok, nMesiac - 1};
  Faza(sFaza72, 1);
  VymazZaznamy(S("SELECT u.cislo_subjektu FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
                 "WHERE s.rok = :rok AND u.mesiac = :mesiac ORDER BY u.cislo_subjektu"),
               otvorene);
  Faza(sFaza72, 2);
  VymazZaznamy(S("SELECT v.cislo_subjektu FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
                 "WHERE s.rok = :rok AND v.mesiac = :mesiac ORDER BY v.cislo_subjektu"),
               otvorene);
  Faza(sFaza72, 3);
  Dovolenky(r, -1);
  Faza(sFaza72, 4);
  if (r.nMesiac == 12)
    VymazZaznamy(S("SELECT r.cislo_subjektu FROM ksz.mzd_rocne_zuctovanie r JOIN ksz.subjekty s "
                   "ON s.cislo_subjektu = r.cislo_subjektu WHERE s.rok = :rok ORDER BY r.cislo_subjektu"),
                 {{S("rok"), nRok + 1}});
  VymazChyby();
  if (!TMZD_UzavierkaMesiaca::StornujUctovnePohyby(QString::number(r.nMesiac)))
    throw EKolmar(S("Chyba pri stornovaní účtovných pohybov !"));
  PosunMesiac(-1, priemery, {3, 6, 9});
  Faza(sFaza72, 5);
  const TSYS_Result e = Zamestnanci(r);
  // Ended in the month re-opened: computed again; started in the cancelled period:
  // not computed.
  Priznaky(e, S("zp.ukon_ppv IS NOT NULL AND extract(year FROM zp.ukon_ppv) = :rok AND extract(month FROM zp.ukon_ppv) = :mesiac"),
           "A", S("extract(year FROM zp.zac_ppv) = :brok AND extract(month FROM zp.zac_ppv) = :bmes"), "N",
           {{S("rok"), nRok}, {S("mesiac"), r.nMesiac}, {S("brok"), r.nBudRok()}, {S("bmes"), r.nBudMes()}});
  UlozZmluvy(e, true);
}

} // namespace

bool TMZD_UzavierkaMesiaca::Uzavri(int nAktMes) {
  return TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(68),
                                   {S("Zahájenie uzávierky mesiaca ..."), S("Uzávierka mesiaca bola úspešne vykonaná !"),
                                    S("Uzávierka mesiaca nebola úspešná !"), S(sFaza68).arg(1)},
                                   {nAktMes, 0}, Uzavierka);
}

bool TMZD_UzavierkaMesiaca::Zrus(int nAktMes) {
  return TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(72),
                                   {S("Zahájenie zrušenia uzávierky mesiaca ..."),
                                    S("Zrušenie uzávierky mesiaca bolo úspešne vykonané !"),
                                    S("Zrušenie uzávierky mesiaca nebolo úspešné !"), S(sFaza72).arg(1)},
                                   {nAktMes, 0}, Zrusenie);
}

bool TMZD_UzavierkaMesiaca::StornujUctovnePohyby(const QString& sMesiac) {
  TSYS_Teplomer::Popis(S("Stornovanie účtovných dokladov ..."));
  TSYS_Teplomer::Pozicia(1);
  try {
    const int nMesiac = sMesiac.toInt();
    const TSYS_Result r = Spojenie().Exec(
        S("SELECT s.nazov, p.dm, p.md_ucet, p.dal_ucet, p.pracovnik, p.utvar, p.okruh, p.stroj, p.datum, p.polozka, "
          "sp.refer, sum(coalesce(p.suma, 0)) AS suma FROM ksz.mzd_uctovne_pohyby p "
          "JOIN ksz.subjekty s ON s.cislo_subjektu = p.cislo_subjektu "
          "LEFT JOIN ksz.subjekty sp ON sp.cislo_subjektu = p.pracovnik "
          "WHERE p.datum BETWEEN :od AND :do "
          "GROUP BY s.nazov, p.dm, p.md_ucet, p.dal_ucet, p.pracovnik, p.utvar, p.okruh, p.stroj, p.datum, p.polozka, sp.refer "
          "ORDER BY sp.refer, p.polozka, p.pracovnik, p.dm, s.nazov, p.md_ucet, p.dal_ucet, p.utvar, p.okruh, p.stroj, p.datum"),
        {{S("od"), QDate(SYS_Global->sRok.toInt(), nMesiac, 1)}, {S("do"), GetKoniecMesiaca(nMesiac, SYS_Global->sRok)}});
    // The counter-records are written together by whole employees (the rows come by
    // employee), a hundred or a few more at a time.
    const qsizetype nNaraz = 100;
    TMZD_UctovnePohyby g;
    QList<TMZD_UctovnePohyby::TPohyb> a;
    QList<int> aPolozky;
    const auto Uloz = [&] {
      int nDalsia = 1;
      if (g.UlozUctovnePohyby(std::exchange(a, {}), nDalsia, std::exchange(aPolozky, {})) >= 0)
        throw EKolmar(S("Chyba pri uložení účtovného pohybu !"));
    };
    for (int i = 0; i < r.RowCount(); ++i) {
      TSYS_Teplomer::Pozicia(0, 100, i + 1, r.RowCount());
      TMZD_UctovnePohyby::TPohyb p;
      p.sNazov = V(r, i, "nazov").toString().trimmed();
      p.sDm = V(r, i, "dm").toString();
      p.nSuma = Currency() - C(r, i, "suma");
      p.nMd = N(r, i, "md_ucet");
      p.nDal = N(r, i, "dal_ucet");
      p.nPracovnik = N(r, i, "pracovnik");
      p.nUtvar = N(r, i, "utvar");
      p.nOkruh = N(r, i, "okruh");
      p.nStroj = N(r, i, "stroj");
      p.dDatum = r.AsDate(i, r.Column(S("datum")));
      if (a.size() >= nNaraz && a.last().nPracovnik != p.nPracovnik)
        Uloz();
      a << p;
      aPolozky << N(r, i, "polozka");
    }
    Uloz();
    // The last writes fail here, as the reversal's.
    Spojenie().Flush();
    return true;
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri stornovaní pohybov ! Chybová správa: \r\r") + ExceptionText(std::current_exception()));
  }
  return false;
}
