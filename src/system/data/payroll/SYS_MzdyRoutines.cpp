/*
 * Serves the payroll with its period text, its settings, the filling of the calendar, the
 * working-time fund of contracts and lookups of contract and wage data. Fund computations use the
 * calendar in memory, which NacitajKalendar reloads when the year or session differs. PrepPrFond,
 * SetMzVyp and SetMzVypVsetkym change the employees' mz_vyp flag, and GetPocetNevypocitanych
 * counts those left at 'N'. Several routines catch the failure, report it through SYS_Error and
 * return 0, false or an empty value, so a returned 0 alone does not tell a failure from a real
 * zero.
 */
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Priebeh.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_KatalogTabulky.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/records/SYS_Zaznam.h"

#include <QHash>
#include <QSet>

#include <optional>

QString GetObdobieMiezd() {
  const QString sMesiac = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed();
  QString sText = QStringLiteral("Aktuálne obdobie miezd: ") + GetNazovMesiaca(sMesiac.toInt()) +
                  QLatin1Char(' ') + SYS_Global->sRok;
  if (sMesiac == QLatin1String("13"))
    sText = QStringLiteral("Posledný mesiac miezd je uzavretý.");
  // Checked last, so it wins: with month 13 and MZDY at 'A' the text says that the period is
  // closed.
  if (SYS_Global->GetUzavVar(QStringLiteral("MZDY")).trimmed() == QLatin1String("A"))
    sText = QStringLiteral("Aktuálne obdobie miezd je uzavreté.");
  return sText;
}

// Slovak needs three forms, for 1, for 2 to 4 and for 5 or more: 3 gives "3 zamestnanci nemajú", 5
// gives "5 zamestnancov nemá". Zero or less gives an empty text.
QString NevypocitaneText(int n) {
  if (n <= 0)
    return QString();
  if (n == 1)
    return QStringLiteral("1 zamestnanec nemá vypočítanú výplatu !");
  if (n <= 4)
    return QString::number(n) + QStringLiteral(" zamestnanci nemajú vypočítanú výplatu !");
  return QString::number(n) + QStringLiteral(" zamestnancov nemá vypočítanú výplatu !");
}

int GetPocetNevypocitanych(bool bSilent) {
  int n = 0;
  try {
    // An employee counts once, however many contract or wage-data lines match. In a
    // transaction (the month closing) the employees counted stay locked until it
    // ends, so that none becomes not computed meanwhile; outside one a lock would
    // end with the statement.
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    // PostgreSQL refuses FOR UPDATE beside an aggregate, so the inner query selects and locks the
    // employees and the outer one counts them. An employee qualifies with mz_vyp 'N' and a main
    // contract begun in the working year or earlier whose wage data are set to be computed.
    const TSYS_Result r = c.Exec(
        QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM ksz.mzd_zakladne_udaje z "
                       "WHERE z.mz_vyp = 'N' AND EXISTS ("
                       "  SELECT 1 FROM ksz.mzd_zmluvy_hlavicka zh "
                       "  JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' "
                       "  JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = zh.pracovnik "
                       "  JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu "
                       "    AND mp.zmluva = zp.zmluva AND mp.pocitat_mzdu = 'A' "
                       "  WHERE zh.pracovnik = z.cislo_subjektu AND extract(year FROM zp.zac_ppv) <= :rok) %1) n")
            .arg(c.InTransaction() ? QStringLiteral("FOR UPDATE OF z") : QString()),
        {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
    n = int(r.AsInteger(0, 0));
  } catch (const EKolmar& e) {
    // Reported even with bSilent, which holds back only the message about the count.
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní nevypočítanej mzdy !"), e.Text()));
    return 0;
  }
  if (n > 0 && !bSilent)
    SYS_Error->SetFail(NevypocitaneText(n));
  return n;
}

namespace {

// Reports the exception being handled as the failure to read column sVariable.
void HlasChybuKonfigMiezd(const QString& sVariable) {
  // To be called only from a catch block: elsewhere std::current_exception() is null and there is
  // no text to report.
  SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní lokálnej premennej miezd \"%1\" !").arg(sVariable),
                              ExceptionText(std::current_exception())));
}

// The year's row of ksz.mzd_konfig_modul read for one column, the name checked
// against the table's columns (read once per session) before it goes into the
// statement; nullopt after a reported failure.
std::optional<TSYS_Result> CitajKonfigMiezd(const QString& sVariable, const QString& sYear) {
  try {
    // An empty sYear means the working year. A year without a row is no failure: it comes back as
    // a result with no rows and nothing is reported.
    return TSYS_KatalogTabulky::CitajStlpecRoka(SYS_ConnectionForm->SQLConnect, QStringLiteral("ksz.mzd_konfig_modul"),
                                                sVariable, (sYear.isEmpty() ? SYS_Global->sRok : sYear).toInt());
  } catch (...) {
    HlasChybuKonfigMiezd(sVariable);
    return std::nullopt;
  }
}

} // namespace

QString GetMzdyVarS(const QString& sVariable, const QString& sYear) {
  const std::optional<TSYS_Result> r = CitajKonfigMiezd(sVariable, sYear);
  // A failed read and a year without a row both give an empty text; only the failure leaves a
  // report.
  return r && r->RowCount() > 0 ? r->AsString(0, 0).trimmed() : QString();
}

Currency GetMzdyVarN(const QString& sVariable, const QString& sYear) {
  const std::optional<TSYS_Result> r = CitajKonfigMiezd(sVariable, sYear);
  if (!r || r->RowCount() == 0)
    return {};
  // Reading the value can fail even after a good query, so it has its own guard and reports under
  // the same heading.
  try {
    return r->AsCurrency(0, 0);
  } catch (...) {
    HlasChybuKonfigMiezd(sVariable);
    return {};
  }
}

// ---- The payroll calendar and the working-time fund of the contracts.

namespace {

// The job the calendar's filling and setting runs as (the calendar set-up's function
// number), for the lock of its year.
constexpr int nUlohaKalendara = 70;

// Shared by PrepPrFond, which sends it as a batch, and SetMzVyp; ParametreMzVyp builds the
// parameters for both, so the names must stay in step.
const QString sSetMzVyp = QStringLiteral("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = :mz_vyp WHERE cislo_subjektu = :pracovnik");

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The calendar of year nRok held by the session, read when it is not; raises.
void NacitajKalendar(int nRok) {
  TSYS_MzdyKalendar& kalendar = MzdyKalendar();
  // The flag alone is not enough: a calendar of another year or of an earlier login must be read
  // again.
  if (SYS_Global->bInitKal && kalendar.Drzi(nRok, Work().Session()))
    return;
  // Cleared before the read, so that an exception from Nacitaj leaves the flag saying that no
  // calendar is held.
  SYS_Global->bInitKal = false;
  kalendar.Nacitaj(Work(), nRok);
  SYS_Global->bInitKal = true;
}

// The first day of the working year's payroll month (13: 1 January of the year after).
QDate PrvyDenMzdovehoMesiaca() {
  return GetMzdyMesiacOd(SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed().toInt(), SYS_Global->sRok);
}

// An employment relationship without its own weekly hours works the full-time week.
Currency UcinnyUvazok(const Currency& nUvazok, const QString& sDruh, const Currency& nTyzUvazok) {
  // Only kind "001" with zero hours falls back to the full week. At a full week of 40, kind "001"
  // with 0 gives 40, with 20 stays 20, and kind "003" with 0 stays 0 and so gets no fund hours.
  return sDruh.trimmed() == QLatin1String("001") && nUvazok == Currency() ? nTyzUvazok : nUvazok;
}

TSYS_Params ParametreMzVyp(int nPracovnik, bool bVypocitana) {
  return {{QStringLiteral("mz_vyp"), bVypocitana ? QStringLiteral("A") : QStringLiteral("N")},
          {QStringLiteral("pracovnik"), nPracovnik}};
}

} // namespace

bool VyplnKalend(const QString& spRok) {
  const int nRok = spRok.toInt();
  return SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba pri vyplnení kalendára !"), [&] {
    // Two users filling one year would otherwise both find it empty.
    Work().AdvisoryLock(TLockKind::YearJob, nUlohaKalendara * 10000 + nRok);
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT k.cislo_subjektu FROM ksz.mzd_kalendar k JOIN ksz.subjekty s ON s.cislo_subjektu = "
                       "k.cislo_subjektu WHERE s.rok = :rok ORDER BY k.cislo_subjektu FOR UPDATE OF k"),
        {{QStringLiteral("rok"), nRok}});
    // Twelve records count as a filled calendar and are left as they are, including what users
    // have marked in them.
    if (r.RowCount() == 12)
      return;
    TSYS_Zaznam zaznam;
    zaznam.nCislo_triedy = TSYS_MzdyKalendar::nTrieda;
    zaznam.Popis = TSYS_MzdyKalendar::PopisTriedy();
    zaznam.Vytvor();
    // Any other number, say 7, is not completed: the records found are deleted and all twelve
    // months are made anew.
    for (int i = 0; i < r.RowCount(); ++i)
      zaznam.FDelete(int(r.AsInteger(i, 0)));
    // The year's days of rest mark its holidays; a year whose days of rest are not
    // delivered gets the weekdays as working days, and the user is told which days
    // are left for him to mark.
    const QList<QDate> aSviatky = TSYS_MzdyKalendar::Sviatky(Work(), nRok);
    const TSYS_Priebeh priebeh;
    const QString sNeulozeny = QStringLiteral("Záznam kalendára sa nepodarilo uložiť !");
    for (int nMesiac = 1; nMesiac <= 12; ++nMesiac) {
      TSYS_Priebeh::Pozicia(nMesiac, 12);
      // FReset and FUpdate answer with false; turning that into an exception fails the whole
      // transaction, so that a year is not left with only some of its months.
      if (!zaznam.FReset(TSYS_MzdyKalendar::nTrieda, spRok))
        throw EKolmar(sNeulozeny);
      const TSYS_MzdyKalendar::TMesiac m = TSYS_MzdyKalendar::Standard(nRok, nMesiac, aSviatky);
      zaznam.Pole("mesiac").SetAsInteger(nMesiac);
      // Stops at the month's last day, so for a 30-day month d31 is not set here.
      for (int d = 1; d <= m.nDniKal; ++d)
        zaznam.Hlavicka.FieldByName(TSYS_MzdyKalendar::StlpecDna(d)).SetAsString(QString(m.aDni[size_t(d - 1)]));
      zaznam.Pole("dnikal").SetAsInteger(m.nDniKal);
      zaznam.Pole("dnipr").SetAsInteger(m.nDniPr);
      zaznam.Pole("dnisv").SetAsInteger(m.nDniSv);
      if (!zaznam.FUpdate(true, spRok))
        throw EKolmar(sNeulozeny);
    }
    if (aSviatky.isEmpty())
      SYS_Error->SetWarning(QStringLiteral("Štátne sviatky a dni pracovného pokoja roku %1 nie sú dodané s programom, "
                                           "v kalendári nie sú označené a pracovné dni ich zahŕňajú: označte ich "
                                           "vo funkcii Nastavenie kalendára !")
                                .arg(nRok));
  });
}

bool InitKal(const QString& spRok) {
  try {
    // NacitajKalendar raises, and this wrapper turns the failure into a report and false.
    // PrepPrFond calls NacitajKalendar directly instead, because there the exception has to fail
    // the transaction.
    NacitajKalendar(spRok.toInt());
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri inicializácií kalendára !"), e.Text()));
    return false;
  }
}

int GetPocetPracovnychDni(const QDate& dOd, const QDate& dDo) {
  // An open or reversed range counts 0 days and reports nothing.
  if (!dOd.isValid() || !dDo.isValid() || dDo < dOd)
    return 0;
  try {
    QStringList aDni;
    for (int d = 1; d <= 31; ++d)
      aDni << QStringLiteral("k.") + TSYS_MzdyKalendar::StlpecDna(d);
    // The months the range touches, in one query; a month kept twice counts by its
    // first record.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT DISTINCT ON (s.rok, k.mesiac) s.rok * 12 + k.mesiac - 1, %1 FROM ksz.mzd_kalendar k "
                       "JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu WHERE s.rok BETWEEN :rok_od AND :rok_do "
                       "ORDER BY s.rok, k.mesiac, k.cislo_subjektu")
            .arg(aDni.join(QStringLiteral(", "))),
        {{QStringLiteral("rok_od"), dOd.year()}, {QStringLiteral("rok_do"), dDo.year()}});
    // Maps a month's number to its row in r. The query brings whole years, so months outside the
    // range are here too and are simply not looked up.
    QHash<qint64, int> mRiadky;
    for (int i = 0; i < r.RowCount(); ++i)
      mRiadky.insert(r.AsInteger(i, 0), i);
    int nPocet = 0;
    for (QDate d = dOd; d <= dDo; d = d.addDays(1)) {
      const auto it = mRiadky.constFind(qint64(d.year()) * 12 + d.month() - 1);
      // Column 0 holds the month's number, so the day of the month is its own column index. A
      // month without a record gives an empty type and adds 0, whereas Nacitaj refuses a year with
      // a missing month.
      const QString sTyp = it == mRiadky.constEnd() ? QString() : r.AsString(*it, d.day()).trimmed();
      nPocet += !sTyp.isEmpty() && TSYS_MzdyKalendar::JeDenFondu(sTyp.front()) ? 1 : 0;
    }
    return nPocet;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní počtu pracovných dní !"), e.Text()));
    return 0;
  }
}

bool GetPracovnyFond(const QDate& dZac, const QDate& dKon, const Currency& nUvazok, const QString& sDruh,
                     const Currency& nTyzUvazok, TSYS_MzdyKalendar::TFond& fond) {
  // Cleared first, so a caller that gets false finds zeros and not the figures of an earlier call.
  fond = {};
  const QDate dPrvy = PrvyDenMzdovehoMesiaca();
  // InitKal reports its own failure; an invalid first day returns false with no report from here.
  if (!dPrvy.isValid() || !InitKal(QString::number(dPrvy.year())))
    return false;
  fond = MzdyKalendar().Fond(dPrvy.month(), dZac, dKon, UcinnyUvazok(nUvazok, sDruh, nTyzUvazok));
  return true;
}

bool PrepPrFond() {
  return SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba pri prepočte pracovného fondu !"), [] {
    const TSYS_Priebeh priebeh;
    const QDate dPrvy = PrvyDenMzdovehoMesiaca();
    // Thrown rather than returned, so that RunInTransaction sees a failure and no contract is
    // updated.
    if (!dPrvy.isValid())
      throw EKolmar(QStringLiteral("Mzdový mesiac roku %1 nie je zadaný !").arg(SYS_Global->sRok));
    NacitajKalendar(dPrvy.year());
    // Read once before the loop, as every contract of kind "001" without its own hours needs it.
    const Currency nTyzUvazok = GetMzdyVarN(QStringLiteral("TYZ_UVAZOK"));
    // Takes contracts of employees registered by the working year and not removed by its end: for
    // 2024 a rok_vymaz of 2025 is included, 2024 is not. Only zp is locked; PostgreSQL would
    // refuse to lock d, the optional side of the LEFT JOIN. The ordering lets two runs reach the
    // rows in the same sequence.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT zp.cislo_objektu, zp.zac_ppv, zp.ukon_ppv, coalesce(zp.uvazok, 0), "
                       "coalesce(rtrim(d.refer), ''), zh.pracovnik FROM ksz.mzd_zmluvy_polozka zp "
                       "JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
                       "JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = zh.pracovnik "
                       "JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu "
                       "LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = zp.druh_ppv "
                       "WHERE coalesce(s.rok, 0) <= :rok AND (z.rok_vymaz IS NULL OR z.rok_vymaz = 0 OR z.rok_vymaz > :rok) "
                       "ORDER BY zp.cislo_objektu FOR UPDATE OF zp"),
        {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
    QList<TSYS_Params> aRiadky, aPracovnici;
    QSet<qint64> aOznaceni;
    const int n = r.RowCount();
    for (int i = 0; i < n; ++i) {
      TSYS_Priebeh::Pozicia(i + 1, n);
      // A contract outside the payroll month yields zeros, and these are written too, so that an
      // earlier month's fund does not stay in the row.
      const TSYS_MzdyKalendar::TFond f =
          MzdyKalendar().Fond(dPrvy.month(), r.AsDate(i, 1), r.AsDate(i, 2),
                              UcinnyUvazok(r.AsCurrency(i, 3), r.AsString(i, 4), nTyzUvazok));
      aRiadky << TSYS_Params{{QStringLiteral("prfohod"), CurrVar(f.nHodiny)},
                             {QStringLiteral("prfodni"), CurrVar(f.nDni)},
                             {QStringLiteral("mprfohod"), CurrVar(f.nHodinyMesiaca)},
                             {QStringLiteral("mprfodni"), CurrVar(f.nDniMesiaca)},
                             {QStringLiteral("cislo"), r.AsInteger(i, 0)}};
      // An employee of several lines is marked once.
      const qint64 nPracovnik = r.AsInteger(i, 5);
      // The query returns a row per contract: an employee with three lines gets three fund updates
      // but one flag update.
      if (!aOznaceni.contains(nPracovnik)) {
        aOznaceni.insert(nPracovnik);
        aPracovnici << ParametreMzVyp(int(nPracovnik), false);
      }
    }
    // The fund is stored first and the employees are then flagged as not computed, both in the one
    // transaction: a wage computed from the old fund must not keep its flag.
    Work().ExecBatch(QStringLiteral("UPDATE ksz.mzd_zmluvy_polozka SET prfohod = :prfohod, prfodni = :prfodni, "
                                    "mprfohod = :mprfohod, mprfodni = :mprfodni WHERE cislo_objektu = :cislo"),
                     aRiadky);
    try {
      Work().ExecBatch(sSetMzVyp, aPracovnici);
    } catch (const EKolmar&) {
      // Replaces the database's message with one that names the step; throwing again keeps the
      // transaction failing.
      throw EKolmar(QStringLiteral("Nastavenie príznaku vypočítanej mzdy pracovníka nebolo úspešné !"));
    }
  });
}

bool SetMzVyp(int nPracovnik, bool bVypocitana) {
  try {
    // Nobody reads its answer: inside a transaction (a record's save) it travels
    // with the next statement, and its failure fails the transaction.
    Work().ExecLater(sSetMzVyp, ParametreMzVyp(nPracovnik, bVypocitana));
    // True means only that the statement was handed over. Inside a transaction its failure can
    // appear later, at another statement.
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri nastavení príznaku vypočítanej mzdy pracovníka !"), e.Text()));
    return false;
  }
}

bool SetMzVypVsetkym(const QString& sZmena) {
  try {
    // IS DISTINCT FROM also catches NULL, which a plain <> would skip. Rows already at 'N' are not
    // touched, so AffectedRows is above 0 only when a flag really changed, and the user is warned
    // only then.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N' WHERE mz_vyp IS DISTINCT FROM 'N'"));
    // sZmena is the subject of the sentence, so the caller passes the name of the change and not a
    // whole message.
    if (r.AffectedRows() > 0)
      SYS_Error->SetWarning(sZmena + QStringLiteral(" ruší vypočítané mzdy, výpočet miezd je potrebné spustiť znova !"));
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri nastavení výpočtu miezd !"), e.Text()));
    return false;
  }
}

// ---- Lookups of an employee's contracts and wage data.

namespace {

using TZdroj = TSYS_MzdyVyhladanie::TZdroj;

// sVyraz becomes part of the SQL text and is not a bound value, so pass only expressions fixed in
// the code or, as GetZmluvaVarN does with the class directly, a checked name. fromUtf8 keeps the
// accents of the error texts.
TSYS_MzdyVyhladanie Zmluva(const char* sVyraz, const char* sChyba) {
  return {TZdroj::Zmluva, QString::fromUtf8(sVyraz), QString::fromUtf8(sChyba)};
}
TSYS_MzdyVyhladanie MzdoveUdaje(const char* sVyraz, const char* sChyba) {
  return {TZdroj::MzdoveUdaje, QString::fromUtf8(sVyraz), QString::fromUtf8(sChyba)};
}

} // namespace

bool IsPracovnyPomer(int nPracovnik, int nZmluva) {
  // rtrim lets a padded refer match; kinds other than these two, such as the "003" to "005" of
  // IsDohoda, give false.
  return Zmluva("rtrim(d.refer) IN ('001', '002')", "Chyba pri načítaní druhu pracovného pomeru pracovníka !")
      .Ano(nPracovnik, nZmluva);
}
QDate GetZacPPV(int nPracovnik, int nZmluva) {
  return Zmluva("zp.zac_ppv", "Chyba pri načítaní začiatku PPV !").Datum(nPracovnik, nZmluva);
}
QDate GetZacPPVIcpv(int nPracovnik, const QString& sIcpv) {
  return Zmluva("zp.zac_ppv", "Chyba pri načítaní začiatku PPV !").DatumPodlaIcpv(nPracovnik, sIcpv);
}
Currency GetUvazok(int nPracovnik, int nZmluva) {
  return Zmluva("zp.uvazok", "Chyba pri načítaní úväzku !").Suma(nPracovnik, nZmluva);
}
int GetUtvarZmluvy(int nPracovnik, int nZmluva) {
  return Zmluva("zp.utvar", "Chyba pri načítaní útvaru zmluvy !").Cislo(nPracovnik, nZmluva);
}
Currency GetZmluvaVarN(int nPracovnik, int nZmluva, const QString& sVariable) {
  const QString sChyba = QStringLiteral("Chyba pri načítaní položky %1 !").arg(sVariable);
  try {
    // A column name cannot be bound as a parameter, so it has to exist in the table's catalogue
    // before it goes into the expression. A known name such as UVAZOK then becomes zp.uvazok. The
    // exception thrown here is caught below and reported under sChyba, with 0 returned.
    if (!TSYS_KatalogTabulky::Nacitaj(Work(), QStringLiteral("ksz.mzd_zmluvy_polozka")).Stlpec(sVariable))
      throw EKolmar(QStringLiteral("Stĺpec %1 v tabuľke mzd_zmluvy_polozka neexistuje.").arg(sVariable));
    return TSYS_MzdyVyhladanie(TZdroj::Zmluva, QStringLiteral("zp.") + CheckedIdentifier(sVariable.toLower()), sChyba)
        .Suma(nPracovnik, nZmluva);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(sChyba, e.Text()));
    return {};
  }
}
Currency GetMesacnaMzda(int nPracovnik, int nZmluva) {
  return MzdoveUdaje("mp.mesacna_mzda", "Chyba pri načítaní mesačnej mzdy !").Suma(nPracovnik, nZmluva);
}
Currency GetHodinovaMzda(int nPracovnik, int nZmluva) {
  return MzdoveUdaje("mp.hodinova_mzda", "Chyba pri načítaní hodinovej mzdy !").Suma(nPracovnik, nZmluva);
}
bool IsPocitatMzdu(int nPracovnik, int nZmluva) {
  return MzdoveUdaje("mp.pocitat_mzdu = 'A'", "Chyba pri načítaní položky \"Počítať mzdu\" !").Ano(nPracovnik, nZmluva);
}
Currency GetPriemHodMzda(int nPracovnik, int nZmluva) {
  return MzdoveUdaje("mp.priem_hod_mzda", "Chyba pri načítaní priemernej hodinovej mzdy !").Suma(nPracovnik, nZmluva);
}
bool IsPlatneRodneCislo(const QString& sRodneCislo) { return TSYS_MzdyVyhladanie::PlatneRodneCislo(sRodneCislo); }
bool IsKodZECD(const QString& sKod) {
  // Built once, on the first call. The comparison is exact, so "zecd1" or a code with trailing
  // spaces is not found.
  static const QStringList aKody{QStringLiteral("ZECD1"), QStringLiteral("ZECD1N"), QStringLiteral("ZECD2"),
                                 QStringLiteral("ZECD2N"), QStringLiteral("ZECD3"), QStringLiteral("ZECD3N")};
  return aKody.contains(sKod);
}
bool IsDohoda(const QString& sKod) {
  // Compared as it stands, without trimming: a padded "003 " gives false, so the caller passes a
  // trimmed code.
  return sKod == QLatin1String("003") || sKod == QLatin1String("004") || sKod == QLatin1String("005");
}
Currency GetPriemernyZarobok(int nPracovnik, int nMesiac, int nRok) {
  return TSYS_MzdyVyhladanie::PriemernyZarobok(nPracovnik, nMesiac, nRok);
}
int GetDobaZamestnania(int nPracovnik, int nMesiac, int nRok, int nZmluva) {
  return TSYS_MzdyVyhladanie::DobaZamestnania(nPracovnik, nMesiac, nRok, nZmluva);
}
void GetSumarneHodnoty(int nPracovnik, int nZmluva, const QString& sRok, int nMesiac, Currency& nZostatok,
                       Currency& nDniPn, Currency& nDniLekar, Currency& nHodinyLekar) {
  // The results come back through the last four references. A year text that is not a number goes
  // on as 0.
  TSYS_MzdyVyhladanie::SumarneHodnoty(nPracovnik, nZmluva, sRok.toInt(), nMesiac, nZostatok, nDniPn, nDniLekar,
                                      nHodinyLekar);
}

// ---- The payroll computation's lock.

namespace {
// The job the payroll functions of a year run as (the computation's function number).
constexpr int nUlohaMiezd = 67;
} // namespace

void ZamkniMzdy(int nRok) {
  // For 2024 the key is 672024, apart from the calendar's 702024, so computing wages and filling
  // the calendar of one year do not wait for each other. Nothing is caught here, so a failure
  // reaches the caller.
  Work().AdvisoryLock(TLockKind::YearJob, nUlohaMiezd * 10000 + nRok);
}
// Gives 0 for an empty or non-numeric setting and 13 once the last month is closed, so check for 1
// to 12 before using it as a calendar month.
int GetMzdyMesiac() { return SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed().toInt(); }

// ---- Lookups of many contracts at once.

QHash<QPair<int, int>, bool> IsPocitatMzdu(const QList<QPair<int, int>>& aZmluvy) {
  // Puts the whole list to one lookup instead of one call per contract. The expression and error
  // text repeat those of the single-contract IsPocitatMzdu, so change both together.
  return MzdoveUdaje("mp.pocitat_mzdu = 'A'", "Chyba pri načítaní položky \"Počítať mzdu\" !").AnoViac(aZmluvy);
}
