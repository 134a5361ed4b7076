#include "payroll/closing/MZD_UzavierkaRoka.h"

#include "payroll/engine/MZD_FunkciaMiezd.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "payroll/engine/MZD_VnorenaFunkcia.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/connection/SYS_Result.h"
#include "system/data/payroll/SYS_ZakonneHodnoty.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Spojenie() { return SYS_ConnectionForm->SQLConnect; }

int Rok() { return SYS_Global->sRok.toInt(); }

// The employee reaches 33 years of age in y + 1 when born on or before this day.
QDate HranicaVeku(int nRok) { return QDate(nRok - 32, 12, 31); }

// The columns a configuration row of y + 1 copies from y's, as the table has them:
// all but the year, the row version and, of the payroll configuration, the legal
// form of the tax return and the subsistence minimum.
QStringList StlpceKonfiguracie(const char* sTabulka) {
  const TSYS_Result r = Spojenie().Exec(
      S("SELECT quote_ident(column_name::text) FROM information_schema.columns WHERE table_schema = 'ksz' "
        "AND table_name = :t AND column_name NOT IN ('rok', 'ts', 'pravna_forma_du', 'ziv_minimum') ORDER BY ordinal_position"),
      {{S("t"), QLatin1String(sTabulka)}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

// The row of y + 1 of table sTabulka copied from y's when it has none; true when
// it already had one.
bool KopirujKonfiguraciu(const char* sTabulka, int nRok) {
  const QString sStlpce = StlpceKonfiguracie(sTabulka).join(S(", "));
  const TSYS_Result r = Spojenie().Exec(
      S("WITH n AS (INSERT INTO ksz.%1 (rok, %2) SELECT :novy, %2 FROM ksz.%1 WHERE rok = :rok "
        "AND NOT EXISTS (SELECT 1 FROM ksz.%1 WHERE rok = :novy) RETURNING rok) "
        "SELECT count(*) FROM ksz.%1 WHERE rok = :novy")
          .arg(QLatin1String(sTabulka), sStlpce),
      {{S("rok"), nRok}, {S("novy"), nRok + 1}});
  return r.AsInteger(0, 0) > 0;
}

void Konfiguracia(int nRok) {
  const bool bBola = KopirujKonfiguraciu("mzd_konfig_modul", nRok);
  KopirujKonfiguraciu("mzd_konfig_prikaz", nRok);
  const bool bHodnoty = TMZD_UzavierkaRoka::NastavRocneHodnoty();
  const QString sNovy = QString::number(nRok + 1);
  if (bBola)
    SYS_Error->SetWarning(S("Konfigurácia miezd roku %1 už existuje, aktualizované boli len zákonné hodnoty !").arg(sNovy));
  if (!bHodnoty)
    SYS_Error->SetWarning(S("Zákonné hodnoty miezd pre rok %1 nie sú k dispozícii, konfigurácia bola len skopírovaná !").arg(sNovy));
}

// The year state of a client keeping no books in the program: the whole year closed
// and the accounting year moved on, written last (the closed year's rows are then
// frozen).
void UzavriRok(int nRok) {
  const QString sRok = QString::number(nRok);
  SYS_Global->SetGlobalVar(SYS_Global->sgUctovnyRok, QString::number(nRok + 1));
  SYS_Global->SetUzavVar(S("FAKTURY"), S("N"), sRok);
  SYS_Global->SetUzavVar(S("SKLAD"), S("3"), sRok);
  SYS_Global->SetUzavVar(S("MAJETOK"), S("A"), sRok);
  SYS_Global->SetUzavVar(S("KROK"), S("99"), sRok);
  SYS_Global->SetUzavVar(S("UZAVRETY"), S("A"), sRok);
}

bool BezUctovnictva() { return !SYS_Global->IsJU() && !SYS_Global->IsPU(); }

void Uzavierka() {
  TMZD_VnorenaFunkcia priemery(922, 73, 922), tarify(922, 74, 922);
  const int nRok = Rok();
  const TSYS_Result r = Spojenie().Exec(
      S("SELECT rok FROM ksz.lokal_param WHERE rok > :rok ORDER BY rok LIMIT 1 FOR UPDATE"), {{S("rok"), nRok}});
  if (r.RowCount() == 0 || r.AsInteger(0, 0) < 1)
    throw EKolmar(S("Pred uzávierkou modulu treba otvoriť nový rok v systéme !"));
  SYS_Global->SetUzavVar(S("MZDY"), S("A"), QString::number(nRok));
  const TMZD_VnorenaFunkcia::TParametre januar{{S("ROK"), nRok + 1}, {S("MESIAC"), 1}};
  priemery.Spusti(januar, S("Chyba pri prepočte priemerov !"));
  tarify.Spusti(januar + TMZD_VnorenaFunkcia::TParametre{{S("VSETKO"), true}}, S("Chyba pri prepočte náhrad pre DPN !"));
  if (!VyplnKalend(QString::number(nRok + 1)))
    throw EKolmar(S("Chyba pri inicializácií kalendára nového roka !"));
  // The calendar is read again: with the payroll month 13 the fund is January's of y + 1.
  SYS_Global->bInitKal = false;
  if (!PrepPrFond())
    throw EKolmar(S("Chyba pri prepočte pracovného fondu pre mesiac január !"));
  if (!TMZD_UzavierkaRoka::PrepocetDovoleniekRoka())
    throw EKolmar(S("Chyba pri prepočte dovoleniek !"));
  Konfiguracia(nRok);
  if (BezUctovnictva())
    UzavriRok(nRok);
}

// The vacation records of y of contracts still computed, of employees not removed,
// with the birth date.
const char* const sDovolenky =
    "SELECT d.pracovnik, d.zmluva, z.datum_nar, coalesce(d.narok, 0) + coalesce(d.vlanajsia, 0) - coalesce(d.cerpanie, 0) "
    "- coalesce(d.preplatena, 0) - coalesce(d.kratenie, 0) AS zostatok "
    "FROM ksz.mzd_dovolenka d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
    "JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = d.pracovnik "
    "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = d.pracovnik "
    "LEFT JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu AND mp.zmluva = d.zmluva "
    "WHERE s.rok = :rok AND coalesce(z.rok_vymaz, 0) = 0 AND mp.pocitat_mzdu = 'A' "
    "ORDER BY d.pracovnik, d.zmluva, d.cislo_subjektu";

void NoveDovolenky(int nRok) {
  const TSYS_Result r = Spojenie().Exec(S(sDovolenky), {{S("rok"), nRok}});
  const QDate dHranica = HranicaVeku(nRok);
  const QString sNovy = QString::number(nRok + 1);
  const QString sChyba = S("Chyba pri uložení záznamu do evidencie dovoleniek !");
  const std::unique_ptr<TSYS_Zaznam> z = TMZD_PridruzenyZaznam::Vytvor(910);
  const int cNar = r.Column(S("datum_nar"));
  for (int i = 0; i < r.RowCount(); ++i) {
    if (!z->FReset(910, sNovy))
      throw EKolmar(sChyba);
    // An empty birth date counts as the earliest.
    const Currency nNarok(r.IsNull(i, cNar) || r.AsDate(i, cNar) <= dHranica ? 25 : 20);
    z->Pole("pracovnik").SetAsInteger(r.AsInteger(i, 0));
    z->Pole("zmluva").SetAsInteger(r.AsInteger(i, 1));
    z->Pole("narok").SetAsCurrency(nNarok);
    z->Pole("vlanajsia").SetAsCurrency(r.AsCurrency(i, 3));
    TMZD_PridruzenyZaznam::UlozZKodu(*z, sChyba, sNovy);
  }
}

// The wage-data lines of employment contracts still computed of employees not
// removed start the year anew: what was left over is carried, the entitlement by
// age (kept without a birth date), nothing taken, paid out or cut.
void NoveMzdoveUdaje(int nRok) {
  Spojenie().Exec(
      S("UPDATE ksz.mzd_mzdove_udaje_polozka p SET vlanajsia = coalesce(p.zostatok, 0.0), narok = n.narok, "
        "zostatok = coalesce(p.zostatok, 0.0) + coalesce(n.narok, 0.0), cerpanie = 0.0, preplatena = 0.0, kratenie = 0.0 "
        "FROM (SELECT mp.cislo_objektu, CASE WHEN z.datum_nar IS NULL THEN mp.narok WHEN z.datum_nar <= :hranica THEN 25.0 "
        "ELSE 20.0 END AS narok FROM ksz.mzd_mzdove_udaje_polozka mp "
        "JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.cislo_subjektu = mp.cislo_subjektu "
        "JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = mh.pracovnik "
        "JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = mh.pracovnik "
        "JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.zmluva = mp.zmluva "
        "JOIN ksz.subjekty dr ON dr.cislo_subjektu = zp.druh_ppv "
        "WHERE mp.pocitat_mzdu = 'A' AND rtrim(dr.refer) IN ('001', '002') AND coalesce(z.rok_vymaz, 0) = 0) n "
        "WHERE p.cislo_objektu = n.cislo_objektu"),
      {{S("hranica"), HranicaVeku(nRok)}});
}

} // namespace

bool TMZD_UzavierkaRoka::Uzavri() {
  const bool bOk = TMZD_FunkciaMiezd::Spusti(
      TMZD_FunkciaMiezd::Variant(69),
      {S("Zahájenie ročnej uzávierky miezd ..."), S("Ročná uzávierka miezd bola úspešne vykonaná !"),
       S("Ročná uzávierka miezd nebola úspešná !"), {}},
      {}, Uzavierka);
  // The main window learns of the new accounting year only once it is committed.
  if (bOk && BezUctovnictva() && SYS_Global->pMainNotify && SYS_ConnectionForm->TranCount() == 0)
    SYS_Global->pMainNotify->ResetRok();
  return bOk;
}

bool TMZD_UzavierkaRoka::PrepocetDovoleniekRoka() {
  const int nRok = Rok();
  TSYS_Teplomer::Popis(S("Prepočet dovoleniek ..."));
  TSYS_Teplomer::Pozicia(10);
  try {
    NoveDovolenky(nRok);
    TSYS_Teplomer::Pozicia(20);
    NoveMzdoveUdaje(nRok);
    TSYS_Teplomer::Pozicia(100);
    return true;
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri prepočte dovoleniek, chybové hlásenie: ") + ExceptionText(std::current_exception()));
    return false;
  }
}

bool TMZD_UzavierkaRoka::NastavRocneHodnoty() {
  const int nNovy = Rok() + 1;
  const QMap<QString, Currency> aHodnoty = TSYS_ZakonneHodnoty::Nacitane().Rok(nNovy);
  static const QRegularExpression reStlpec(S("^konfig\\.([a-z][a-z0-9_]*)$"));
  const QStringList aStlpce = StlpceKonfiguracie("mzd_konfig_modul") << S("ziv_minimum");
  QStringList aNastav;
  TSYS_Params p{{S("rok"), nNovy}};
  for (auto it = aHodnoty.constBegin(); it != aHodnoty.constEnd(); ++it) {
    const QRegularExpressionMatch m = reStlpec.match(it.key());
    if (!m.hasMatch() || !aStlpce.contains(m.captured(1)))
      continue;
    const QString sStlpec = m.captured(1);
    aNastav << S("%1 = :%1").arg(sStlpec);
    p.Set(sStlpec, QVariant::fromValue(it.value()));
  }
  if (aNastav.isEmpty())
    return false;
  // Every year that has its values also drops the minima of the assessment bases.
  for (const char* s : {"zd", "np", "sp", "up"})
    for (const char* k : {"_minzak", "_min40", "_min70"})
      aNastav << QLatin1String(s) + QLatin1String(k) + S(" = 0");
  aNastav << S("zdrav_max = 'N'");
  Spojenie().Exec(S("UPDATE ksz.mzd_konfig_modul SET %1 WHERE rok = :rok").arg(aNastav.join(S(", "))), p);
  return true;
}
