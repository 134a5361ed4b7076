/*
 * Writes the submission sheet as XML text, line by line, without an XML library. Obsah puts the
 * sender and the totals first and then walks the addressee rows, collecting lines in TRiadky,
 * which joins them and converts them to UTF-8 at the end. The host for the namespace comes from
 * the caller, who can get it from Host beforehand.
 */
#include "reports/letters/REP_PodaciHarok.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/session/SYS_VykazAdresy.h"

#include <QStringList>

namespace {

// Selects the database's addresses for Host and Portal only; Obsah spells out verzia='3.0' and
// Podaj_v03 itself, so a new form version means changing both places.
const QString sVerzia = QStringLiteral("3.0");

// The lines of the sheet, each indented by its blanks.
class TRiadky {
public:
  void Riadok(int nOdsadenie, const QString& s) { a << QString(nOdsadenie, u' ') + s; }
  // Writes sObsah unchanged, so text that may hold characters such as & or < has to be escaped by
  // the caller.
  void Prvok(int nOdsadenie, const char* sMeno, const QString& sObsah) {
    const QString s = QLatin1String(sMeno);
    Riadok(nOdsadenie, u'<' + s + u'>' + sObsah + QStringLiteral("</") + s + u'>');
  }
  // Nesting is not tracked: each Zaciatok needs its Koniec with the same name, or the sheet is not
  // well-formed.
  void Zaciatok(int nOdsadenie, const char* sMeno) { Riadok(nOdsadenie, u'<' + QLatin1String(sMeno) + u'>'); }
  void Koniec(int nOdsadenie, const char* sMeno) { Riadok(nOdsadenie, QStringLiteral("</") + QLatin1String(sMeno) + u'>'); }
  QByteArray Text() const { return (a.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); }

private:
  QStringList a;
};

} // namespace

QString TREP_PodaciHarok::Host() { return GetMennyPriestorVykazu(QStringLiteral("EPH"), sVerzia); }

QString TREP_PodaciHarok::Portal() { return GetAdresaVykazu(QStringLiteral("EPH_PORTAL"), sVerzia); }

// Expects five digits without blanks: "81101" gives "811 01", but "811 01" would give "811", two
// blanks and "0". An empty postcode gives a single blank.
QString TREP_PodaciHarok::Rozdel(const QString& sPsc) { return sPsc.left(3) + u' ' + sPsc.mid(3, 2); }

// Blanks are removed first, so "811 01" and "81101" both end as "811 01".
QString TREP_PodaciHarok::Psc(const QString& sPsc) { return Rozdel(QString(sPsc).remove(u' ')); }

QByteArray TREP_PodaciHarok::Obsah(const QString& sHost, const TOdosielatel& o, TSYS_DataSet& adresy, int nPocet,
                                   bool bPrvaTrieda, const QDate& dDatum) {
  TRiadky r;
  r.Riadok(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  r.Riadok(0, QStringLiteral("<EPH verzia='3.0' xmlns='%1/LOGIS/Formulare/Podaj_v03'>").arg(sHost));
  r.Zaciatok(2, "InfoEPH");
  r.Prvok(4, "Mena", QStringLiteral("EUR"));
  r.Prvok(4, "TypEPH", QStringLiteral("1"));
  r.Prvok(4, "EPHID", QString());
  r.Prvok(4, "Datum", dDatum.toString(QStringLiteral("yyyyMMdd")));
  // The count is taken from the caller and not checked against the rows, so it must equal the
  // number of rows in adresy.
  r.Prvok(4, "PocetZasielok", QString::number(nPocet));
  r.Zaciatok(4, "Uhrada");
  r.Prvok(6, "SposobUhrady", QStringLiteral("5"));
  r.Prvok(6, "SumaUhrady", QStringLiteral("0.00"));
  r.Koniec(4, "Uhrada");
  r.Prvok(4, "DruhZasielky", QStringLiteral("1"));
  r.Zaciatok(4, "Odosielatel");
  r.Prvok(6, "OdosielatelID", QStringLiteral("WEB_EPH"));
  r.Prvok(6, "Meno", XmlEscape(o.sMeno));
  r.Prvok(6, "Organizacia", QString());
  r.Prvok(6, "Ulica", XmlEscape(o.sUlica));
  r.Prvok(6, "Mesto", XmlEscape(o.sMesto));
  r.Prvok(6, "PSC", Rozdel(o.sPsc));
  r.Prvok(6, "Krajina", QStringLiteral("SK"));
  r.Prvok(6, "Email", o.sEmail);
  r.Koniec(4, "Odosielatel");
  r.Koniec(2, "InfoEPH");
  r.Zaciatok(2, "Zasielky");
  const auto Pole = [&adresy](const char* s) { return adresy.FieldByName(s).AsString(); };
  // Moves the caller's dataset and leaves it after its last row; Pole reads whichever row is
  // current.
  for (adresy.First(); !adresy.Eof(); adresy.Next()) {
    r.Zaciatok(4, "Zasielka");
    r.Zaciatok(6, "Adresat");
    r.Prvok(8, "Meno", XmlEscape(Pole("NAZOV1")));
    r.Prvok(8, "Organizacia", XmlEscape(Pole("NAZOV2")));
    r.Prvok(8, "Ulica", XmlEscape(Pole("ULICA")));
    r.Prvok(8, "Mesto", XmlEscape(Pole("OBEC")));
    r.Prvok(8, "PSC", Psc(Pole("PSC")));
    r.Prvok(8, "Krajina", QStringLiteral("SK"));
    r.Koniec(6, "Adresat");
    r.Zaciatok(6, "Info");
    r.Prvok(8, "Hmotnost", QStringLiteral("0"));
    r.Prvok(8, "CenaVyplatneho", QStringLiteral("0.00"));
    // One class applies to all consignments of the sheet.
    r.Prvok(8, "Trieda", bPrvaTrieda ? QStringLiteral("1") : QStringLiteral("2"));
    r.Koniec(6, "Info");
    r.Koniec(4, "Zasielka");
  }
  r.Koniec(2, "Zasielky");
  r.Riadok(0, QStringLiteral("</EPH>"));
  return r.Text();
}
