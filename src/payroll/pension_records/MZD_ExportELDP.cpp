/*
 * Turns a list of sheet numbers into the agency's XML file. Exportuj finds the namespace, has
 * Riadky build the complete text in memory and only then writes the file, so a refusal leaves
 * nothing half written. Riadky reads all headers and all lines in two queries, indexes them by
 * sheet number, checks the mandatory dates of every sheet and then puts out the elements in the
 * order of the list. Errors travel as exceptions up to Exportuj, which reports them and returns an
 * empty path.
 */
#include "payroll/pension_records/MZD_ExportELDP.h"

#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_VykazAdresy.h"

#include <QDateTime>
#include <QDir>
#include <QHash>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The numbers arrive as one text such as "12,15", which the database splits into an array, so one
// statement serves a list of any length. The rows come in no set order; Riadky restores that of
// the list.
const QString sHlavicky = QStringLiteral(
    "SELECT * FROM ksz.mzd_eldp_hlavicka WHERE cislo_subjektu = ANY (string_to_array(:cisla, ',')::integer[])");
// Riadky reads these columns by position, from 0 for the sheet number to 7 for the excluded days,
// so their order must not change. Missing amounts become 0, while the dates stay null so that
// their attributes can be left out.
const QString sRiadky = QStringLiteral(
    "SELECT cislo_subjektu, rok, coalesce(rtrim(znak), ''), obdobie_od, obdobie_do, coalesce(vz, 0), "
    "coalesce(vz_vyluc, 0), coalesce(dni_vyluc, 0) FROM ksz.mzd_eldp_polozka "
    "WHERE cislo_subjektu = ANY (string_to_array(:cisla, ',')::integer[]) ORDER BY cislo_subjektu, riadok");

QString Datum(const QDate& d) { return d.toString(S("dd.MM.yyyy")); }

// One sheet's header row as read.
class THlavicka {
public:
  // Holds a reference to the result, which must outlive this object. nPoradie is the sheet's place
  // in the list counted from 1, as the messages show it.
  THlavicka(const TSYS_Result& r, int i, int nPoradie) : r(r), i(i), nPoradie(nPoradie) {}
  QString T(const char* s) const { return r.AsString(i, r.Column(S(s))).trimmed(); }
  // A null date comes back as an invalid QDate, so a single isValid test covers a missing value.
  QDate D(const char* s) const {
    const int c = r.Column(S(s));
    return r.IsNull(i, c) ? QDate() : r.AsDate(i, c);
  }
  // A date that every file carries: its absence refuses the export.
  QString Povinny(const char* sPole, const char* sPrvok) const {
    const QDate d = D(sPole);
    if (!d.isValid())
      throw EKolmar(S("Riadok č. %1: dátum %2 nie je vyplnený, export nie je možný !").arg(nPoradie).arg(S(sPrvok)));
    return Datum(d);
  }

private:
  const TSYS_Result& r;
  int i, nPoradie;
};

} // namespace

// Works in three steps: read and index, check every sheet, write. The order of the calls on x is
// the order of the elements in the file.
QStringList TMZD_ExportELDP::Riadky(const QString& sMenny, const QList<int>& aZaznamy) {
  QStringList aCisla;
  for (int n : aZaznamy)
    aCisla << QString::number(n);
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TSYS_Params params{{S("cisla"), aCisla.join(u',')}};
  const TSYS_Result h = c.Exec(sHlavicky, params);
  const TSYS_Result l = c.Exec(sRiadky, params);
  // Finds the header row by sheet number; the rows are not copied.
  QHash<int, int> aHlavicky;
  for (int i = 0; i < h.RowCount(); ++i)
    aHlavicky.insert(int(h.AsInteger(i, h.Column(S("cislo_subjektu")))), i);
  // The line rows of each sheet, kept in the order of riadok in which the query delivers them.
  QHash<int, QList<int>> aLines;
  for (int i = 0; i < l.RowCount(); ++i)
    aLines[int(l.AsInteger(i, 0))].append(i);
  // A number without a header row, such as a sheet deleted after it was marked, refuses the
  // export. An empty list ends here too: value(0) then gives 0, which has no row, and the message
  // speaks of row 1.
  auto Hlavicka = [&](int k) {
    const auto it = aHlavicky.constFind(aZaznamy.value(k));
    if (it == aHlavicky.constEnd())
      throw EKolmar(S("Riadok č. %1: ELDP neexistuje !").arg(k + 1));
    return THlavicka(h, *it, k + 1);
  };
  // Every refusal before the first line is built.
  for (int k = 0; k < aZaznamy.size(); ++k) {
    const THlavicka z = Hlavicka(k);
    z.Povinny("zec_datum_nar", "datNarodenia");
    z.Povinny("zec_zac_ppv", "datVzniku");
  }
  // The employer, the sending date and the contact person stand once in the file and are taken
  // from the first sheet; those of the further sheets are not read. The sending date is therefore
  // demanded of the first sheet alone.
  const THlavicka prvy = Hlavicka(0);
  const QString sOdoslanie = prvy.Povinny("datum_odoslania", "datOdoslania");

  const QString sNs = XmlEscape(sMenny);
  // The namespace fills both places marked %1, the default namespace and the schema location. It
  // stands inside attributes, hence the escaping before.
  TSYS_XmlRiadky x(false, S("  "), S("spELDPZec"),
                   S("xmlns=\"%1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xsi:schemaLocation=\"%1 ELDP-v2015_1.3.xsd \"")
                       .arg(sNs));
  x.Hlbka(1).Zaciatok(S("zamestnavatel")).Zaciatok(S("identifikacia")).Prvok(S("icz"), prvy.T("zam_icz"));
  x.Zaciatok(S("identifikator")).Prvok(S("ico"), prvy.T("zam_ico")).Koniec(S("identifikator"));
  x.Prvok(S("nazov"), prvy.T("zam_nazov")).Koniec(S("identifikacia"));
  x.Zaciatok(S("korAdresa")).Prvok(S("ulica"), prvy.T("zam_ulica"));
  // This element is left out when empty; the street, number, town and postcode around it are
  // written even without a value. The same holds for the insured person's address below.
  if (!prvy.T("zam_sup_cislo").isEmpty())
    x.Prvok(S("supCislo"), prvy.T("zam_sup_cislo"));
  x.Prvok(S("oCislo"), prvy.T("zam_or_cislo")).Prvok(S("obec"), prvy.T("zam_obec")).Prvok(S("psc"), prvy.T("zam_psc"));
  x.Koniec(S("korAdresa")).Koniec(S("zamestnavatel")).Zaciatok(S("zoznamELDPZec"));

  for (int k = 0; k < aZaznamy.size(); ++k) {
    const THlavicka z = Hlavicka(k);
    // Only A marks a corrective sheet; N, empty or anything else is written as 0.
    x.Zaciatok(S("eldpZec opravny=\"%1\"").arg(z.T("opravny") == QLatin1String("A") ? S("1") : S("0")));
    x.Zaciatok(S("poistenec")).Prvok(S("rc"), z.T("zec_rc")).Prvok(S("priezvisko"), z.T("zec_priezvisko"));
    x.Prvok(S("meno"), z.T("zec_meno"));
    if (!z.T("zec_povodne").isEmpty())
      x.Prvok(S("rodPriezvisko"), z.T("zec_povodne"));
    if (!z.T("zec_miesto_nar").isEmpty())
      x.Prvok(S("miestoNarodenia"), z.T("zec_miesto_nar"));
    // The check loop above has already passed this date, so the call here serves to format it.
    x.Prvok(S("datNarodenia"), z.Povinny("zec_datum_nar", "datNarodenia"));
    x.Zaciatok(S("adresa")).Prvok(S("ulica"), z.T("zec_ulica"));
    // The agency's own layout has this line one blank short of its neighbours.
    if (const QString s = z.T("zec_sup_cislo"); !s.isEmpty())
      x.Riadok(S("         <supCislo>") + XmlEscape(s) + S("</supCislo>"));
    x.Prvok(S("oCislo"), z.T("zec_or_cislo")).Prvok(S("obec"), z.T("zec_obec")).Prvok(S("psc"), z.T("zec_psc"));
    if (!z.T("zec_stat").isEmpty())
      x.Prvok(S("stat"), z.T("zec_stat"));
    x.Koniec(S("adresa")).Koniec(S("poistenec"));
    // The relation gets either its end date or the element trva with 1, never both and never
    // neither.
    x.Zaciatok(S("poistVztah")).Prvok(S("datVzniku"), z.Povinny("zec_zac_ppv", "datVzniku"));
    if (const QDate d = z.D("zec_ukon_ppv"); d.isValid())
      x.Prvok(S("datZaniku"), Datum(d));
    else
      x.Prvok(S("trva"), S("1"));
    x.Koniec(S("poistVztah"));
    // The retirement date is an attribute of the opening tag and is left out when unknown; the
    // closing tag below carries the bare element name in both cases.
    const QDate dDv = z.D("zec_datum_dv");
    x.Zaciatok(dDv.isValid() ? S("obdobiaPoist datDovrseniaDV=\"%1\"").arg(Datum(dDv)) : S("obdobiaPoist"));
    for (int i : aLines.value(aZaznamy[k])) {
      const int nRok = int(l.AsInteger(i, 1));
      // Decided by the year of each line, so one sheet can carry whole amounts for 2008 and cents
      // for 2009.
      const int nDesatinne = nRok <= 2008 ? 0 : 2;
      // Attributes are added in a fixed order and empty ones are skipped, but vzDP is written even
      // when it is 0. A wholly interrupted year of 2015 with 365 excluded days thus carries just
      // rok, vzDP and dniVyluc.
      TSYS_XmlRiadky::TAtributy a{{u"rok", QString::number(nRok)}};
      if (const QString s = l.AsString(i, 2); !s.isEmpty())
        a.append({u"znakPoist", s});
      if (!l.IsNull(i, 3))
        a.append({u"datOd", Datum(l.AsDate(i, 3))});
      if (!l.IsNull(i, 4))
        a.append({u"datDo", Datum(l.AsDate(i, 4))});
      a.append({u"vzDP", CurrToStrDot(l.AsCurrency(i, 5), nDesatinne)});
      if (const Currency n = l.AsCurrency(i, 6); n != Currency())
        a.append({u"vzVyluc", CurrToStrDot(n, nDesatinne)});
      if (const qint64 n = l.AsInteger(i, 7); n != 0)
        a.append({u"dniVyluc", QString::number(n)});
      x.Atributy(S("vzZaObdobiePoist"), a, false);
    }
    x.Koniec(S("obdobiaPoist")).Koniec(S("eldpZec"));
  }
  x.Koniec(S("zoznamELDPZec")).Prvok(S("datOdoslania"), sOdoslanie);
  x.Zaciatok(S("kontakt")).Prvok(S("priezvisko"), prvy.T("kontakt_priezvisko")).Prvok(S("meno"), prvy.T("kontakt_meno"));
  x.Prvok(S("email"), prvy.T("kontakt_email")).Prvok(S("telCislo"), prvy.T("kontakt_telefon")).Koniec(S("kontakt"));
  return x.Riadky();
}

QString TMZD_ExportELDP::Exportuj(const QList<int>& aZaznamy) {
  try {
    // The first part of the namespace comes from the stored report addresses, the ending is fixed
    // here; it is fetched inside the try block, so a failure there is reported like the others.
    const QString sMenny = GetMennyPriestorVykazu(S("ELDP"), S("eldpzec")) + S("/xsd/eldpzec");
    const QStringList aRiadky = Riadky(sMenny, aZaznamy);
    // A program folder without its XML folder yet gets it.
    QDir().mkpath(SYS_Global->sExePath + S("XML"));
    // The database name and the time down to the second are part of the file name, which keeps
    // exports of different databases and times apart.
    QString sSubor = SYS_Global->sExePath + S("XML/") + GetNazovDatabazy() + S("_eldp_") +
                     QDateTime::currentDateTime().toString(S("dd-MM-yyyy-HH-mm-ss")) + S(".xml");
    // join puts line ends only between the lines, so the last one is added by hand. The text is
    // written as UTF-8 bytes.
    WriteRawFile(sSubor, (aRiadky.join(S("\r\n")) + S("\r\n")).toUtf8());
    SYS_Error->SetWarning(S("Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + sSubor);
    return sSubor;
  } catch (...) {
    // The cause is reported first, then the general message that the export failed.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(S("Export ELDP do XML nebol úspešný !"));
    return {};
  }
}
