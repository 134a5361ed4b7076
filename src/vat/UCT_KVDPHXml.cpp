/*
 * Turns one stored VAT control statement into the lines of its e-filing XML and passes them on to
 * be written. Export picks the statement and reads header, firm and lines in one transaction;
 * Riadky gives them to a TZapis, which writes the identification first and the transactions after
 * it. TZapis settles the schema version in its constructor, and several of its checks depend on
 * it. A refused value raises EKolmar while the transaction still runs and before ExportXml is
 * called, so no half-built list of lines reaches the file.
 */
#include "vat/UCT_KVDPHXml.h"

#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_DokladZaznam.h"
#include "vat/UCT_KVDPHZaznam.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TAtributy = TSYS_XmlRiadky::TAtributy;

// The elements in the order of the schemas' sequence of Transakcie.
const QStringList& PoradiePrvkov() {
  // A position in this list is the sort key in Transakcie and also the way back from the key to
  // the element's name. B3 stands beside B31 and B32 because the versions differ in which they
  // accept; Riadok refuses the wrong one.
  static const QStringList a{S("A1"), S("A2"), S("B1"),  S("B2"), S("B3"), S("B31"),
                             S("B32"), S("C1"), S("C2"), S("D1"), S("D2")};
  return a;
}

[[noreturn]] void Odmietni(int nRiadok, QStringView sUdaj) {
  throw EKolmar(S("Riadok č. %1: údaj %2 nemá povolený tvar pre KV DPH !").arg(nRiadok).arg(sUdaj));
}

// The text as the reader of the file gets it: XmlEscape removes "<" and ">".
QString Cisty(const QString& s) {
  if (!s.contains(u'<') && !s.contains(u'>'))
    return s;
  return QString(s).remove(u'<').remove(u'>');
}

// The length as the schema counts it, in characters, a surrogate pair being one.
qsizetype Znakov(const QString& s) {
  // Leaving out the low surrogates counts each pair once: a letter followed by one paired
  // character has size 3, one low surrogate and so length 2.
  return s.size() - std::count_if(s.begin(), s.end(), [](QChar c) { return c.isLowSurrogate(); });
}

// Accepts ASCII digits alone; QChar::isDigit would let digits of other scripts through as well.
// The length must match exactly.
bool Cislice(QStringView s, qsizetype nPocet) {
  return s.size() == nPocet && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IcDphSk(const QString& s) { return s.startsWith(QLatin1String("SK")) && Cislice(QStringView(s).mid(2), 10); }

// A character XML 1.0 admits in a document (tab, line ends and from the blank on,
// surrogates only in pairs); a text with any other cannot be read at all.
bool PlatneZnaky(const QString& s) {
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
      return false;
    if (c == 0xFFFE || c == 0xFFFF)
      return false;
    if (QChar::isHighSurrogate(c)) {
      // The index is tested first, so a high surrogate at the very end is refused without reading
      // past the text.
      if (i + 1 >= s.size() || !QChar::isLowSurrogate(s[i + 1].unicode()))
        return false;
      // Steps over the low half just checked, which the next round would otherwise take for a lone
      // one and refuse.
      ++i;
    } else if (QChar::isLowSurrogate(c)) {
      return false;
    }
  }
  return true;
}

// The lines of one file and the checks of its version, element by element.
class TZapis {
public:
  // bDodatocny, settled here, later decides on the correction codes and on how often an aggregate
  // line may occur. The namespace takes the version's number, because the root element does not
  // tell versions 2016 and 2017 apart.
  TZapis(TUCT_KVDPHXml::TPisar pisar, const TUCT_KVDPHXml::THlavicka& h)
      : pisar(pisar), h(h), verzia(TUCT_KVDPHXml::Verzia(pisar, h.nRok, h.nMesiacOd)),
        bDodatocny(h.sDruh == QLatin1String("D")),
        x(false, S("    "), verzia.sKoren,
          S("xmlns=\"https://%1/Formulare/XSD/kv_dph_%2.xsd\"").arg(EDaneSettings().sFormulareHost).arg(verzia.nVerzia)) {}

  void Identifikacia(const TUCT_KVDPHXml::TFirma& f);
  void Transakcie(const QList<TUCT_KVDPHXml::TRiadok>& aRiadky);
  QStringList Riadky() const { return x.Riadky(); }

private:
  // A text value after its check: only characters a document may hold.
  QString Text(int nRiadok, QStringView sUdaj, const QString& s) const {
    if (!PlatneZnaky(s))
      Odmietni(nRiadok, sUdaj);
    return s;
  }
  // Rok, Mesiac or Stvrtrok within the range of the version.
  void Obdobie();
  void Riadok(const TUCT_KVDPHXml::TRiadok& r, const QString& sPrvok);
  // The VAT number of a partner. bPovinne: written always, of the form SK and ten
  // digits (bDic: or ten digits of a DIČ); else written when stored, and then it
  // must not be empty once "<" and ">" are gone.
  void Partner(TAtributy& a, QStringView sUdaj, const TUCT_KVDPHXml::TRiadok& r, bool bPovinne, bool bDic = false) const;
  // An invoice number: 1 to 32 characters and no blank.
  void Faktura(TAtributy& a, QStringView sUdaj, int nRiadok, const QString& s) const;
  void Sadzba(TAtributy& a, int nRiadok, const Currency& c) const;
  void Tovar(TAtributy& a, const TUCT_KVDPHXml::TRiadok& r, const Currency& nMnozstvo) const;
  void Den(TAtributy& a, const TUCT_KVDPHXml::TRiadok& r) const;
  // The aggregate lines: one per correction code on a supplementary statement,
  // else one.
  void Jediny(const QString& sPrvok, const TUCT_KVDPHXml::TRiadok& r);
  static void Suma(TAtributy& a, QStringView sUdaj, const Currency& c) { a.append({sUdaj, CurrToStrDot(c, 2)}); }

  // Members are initialised in the order of declaration: x takes its root element and namespace
  // from verzia, so verzia has to stay above x.
  TUCT_KVDPHXml::TPisar pisar;
  TUCT_KVDPHXml::THlavicka h;
  TUCT_KVDPHXml::TVerzia verzia;
  bool bDodatocny;
  TSYS_XmlRiadky x;
  QSet<QString> aJedine;
};

void TZapis::Identifikacia(const TUCT_KVDPHXml::TFirma& f) {
  if (!IcDphSk(f.sIcDph))
    Odmietni(0, S("IcDphPlatitela"));
  if (h.sDruh != QLatin1String("R") && h.sDruh != QLatin1String("O") && !bDodatocny)
    Odmietni(0, S("Druh"));
  x.Hlbka(1).Zaciatok(S("Identifikacia"));
  x.Prvok(S("IcDphPlatitela"), f.sIcDph).Prvok(S("Druh"), h.sDruh);
  Obdobie();
  // The null pointer marks the one element without a stored value: Stat gets the constant SK. The
  // array's order is the order in which the elements are written.
  const std::pair<const char*, const QString*> aFirma[] = {{"Nazov", &f.sNazov}, {"Stat", nullptr},
                                                           {"Obec", &f.sObec},   {"PSC", &f.sPsc},
                                                           {"Ulica", &f.sUlica}, {"Cislo", &f.sCislo},
                                                           {"Tel", &f.sTelefon}, {"Email", &f.sEmail}};
  for (const auto& [sPrvok, pHodnota] : aFirma)
    x.Prvok(S(sPrvok), pHodnota ? Text(0, S(sPrvok), *pHodnota) : S("SK"));
  x.Koniec(S("Identifikacia"));
}

void TZapis::Obdobie() {
  // The lowest year each version's schema admits.
  static const QHash<int, int> aOdRoku{{2014, 2014}, {2016, 2016}, {2017, 2016},
                                      {2021, 2021}, {2023, 2023}, {2025, 2025}};
  // With TPisar::Od2021 a statement of 2020 gets version 2021 from Verzia, and 2020 < 2021 is
  // refused here as Rok. A version added to Verzia needs its entry in aOdRoku too: value() gives 0
  // for a missing key, and then no positive year would be refused.
  if (h.nRok < aOdRoku.value(verzia.nVerzia))
    Odmietni(0, S("Rok"));
  x.Zaciatok(S("Obdobie")).Prvok(S("Rok"), QString::number(h.nRok));
  // A quarter above 0 wins over the month, as it does in the file's name, and the month is then
  // not looked at. Quarter 0 with month 7 writes Mesiac 7.
  if (h.nStvrtrok > 0) {
    if (h.nStvrtrok > 4)
      Odmietni(0, S("Stvrtrok"));
    x.Prvok(S("Stvrtrok"), QString::number(h.nStvrtrok));
  } else {
    if (h.nMesiac < 1 || h.nMesiac > 12)
      Odmietni(0, S("Mesiac"));
    x.Prvok(S("Mesiac"), QString::number(h.nMesiac));
  }
  x.Koniec(S("Obdobie"));
}

void TZapis::Transakcie(const QList<TUCT_KVDPHXml::TRiadok>& aRiadky) {
  // Each line with the place of its element in the schema's sequence; the lines come
  // by number, so a stable sort gives the sections in order, each by number, with B31
  // before B32.
  QList<std::pair<int, const TUCT_KVDPHXml::TRiadok*>> aPoradie;
  aPoradie.reserve(aRiadky.size());
  for (const TUCT_KVDPHXml::TRiadok& r : aRiadky) {
    // A line of no section has an empty element name, which the list does not hold, so indexOf
    // gives -1 and the line is left out without a message. The stored pointers stay valid because
    // aRiadky is not changed during the call.
    const qsizetype n = PoradiePrvkov().indexOf(TUCT_KVDPHXml::Prvok(r));
    if (n >= 0)
      aPoradie.append({int(n), &r});
  }
  std::stable_sort(aPoradie.begin(), aPoradie.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  x.Hlbka(1).Zaciatok(S("Transakcie"));
  for (const auto& [n, pRiadok] : aPoradie)
    Riadok(*pRiadok, PoradiePrvkov()[n]);
  x.Koniec(S("Transakcie"));
}

void TZapis::Partner(TAtributy& a, QStringView sUdaj, const TUCT_KVDPHXml::TRiadok& r, bool bPovinne, bool bDic) const {
  const QString s = Cisty(r.sIcDph);
  if (bPovinne) {
    // A2, B2 and B32 ask for the mandatory form; ten bare digits pass just for B32 from version
    // 2025 on.
    if (!IcDphSk(s) && !(bDic && Cislice(s, 10)))
      Odmietni(r.nRiadok, sUdaj);
  } else if (r.sIcDph.isEmpty()) {
    return;
  } else if (s.isEmpty()) {
    Odmietni(r.nRiadok, sUdaj);
  }
  a.append({sUdaj, Text(r.nRiadok, sUdaj, r.sIcDph)});
}

void TZapis::Faktura(TAtributy& a, QStringView sUdaj, int nRiadok, const QString& s) const {
  const QString sCisty = Cisty(s);
  // Length and blanks are judged on the cleaned number: "<2025001>" counts 7 characters and
  // passes, "<>" counts 0 and is refused, "2025 001" is refused for its blank.
  const qsizetype nDlzka = Znakov(sCisty);
  const bool bMedzera = std::any_of(sCisty.begin(), sCisty.end(), [](QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
  });
  if (nDlzka < 1 || nDlzka > 32 || bMedzera)
    Odmietni(nRiadok, sUdaj);
  a.append({sUdaj, Text(nRiadok, sUdaj, s)});
}

void TZapis::Sadzba(TAtributy& a, int nRiadok, const Currency& c) const {
  // The check and the file use the same text without decimals. Rate 23 passes in version 2025,
  // where 0 to 99 is allowed, and is refused in version 2017, which takes 10 and 20 only.
  const QString s = CurrToStrDot(c, 0);
  const int n = s.toInt();
  const bool bPred2021 = verzia.nVerzia < 2021;
  if (bPred2021 ? n != 10 && n != 20 : n < 0 || n > 99)
    Odmietni(nRiadok, u"S");
  a.append({u"S", s});
}

void TZapis::Tovar(TAtributy& a, const TUCT_KVDPHXml::TRiadok& r, const Currency& nMnozstvo) const {
  if (!r.sKodClo.isEmpty()) {
    // The stored code may be longer than the four characters the file takes. The cut comes before
    // the cleaning, so "84<71" is cut to "84<7", leaves "847" and is refused.
    const QString s = r.sKodClo.left(4);
    if (!Cislice(Cisty(s), 4))
      Odmietni(r.nRiadok, u"TK");
    a.append({u"TK", s});
  }
  if (!r.sKodDruh.isEmpty()) {
    const QString s = r.sKodDruh.left(2);
    if (Cisty(s) != QLatin1String("IO") && Cisty(s) != QLatin1String("MT"))
      Odmietni(r.nRiadok, u"TD");
    a.append({u"TD", s});
  }
  // A zero quantity is left out instead of being written as 0.00. The caller chooses the amount:
  // A2 reports the quantity, C1 the difference in quantity.
  if (nMnozstvo.Raw() != 0)
    Suma(a, u"Mn", nMnozstvo);
  if (!r.sMj.isEmpty()) {
    static const QStringList aJednotky{S("kg"), S("t"), S("m"), S("ks")};
    if (!aJednotky.contains(Cisty(r.sMj)))
      Odmietni(r.nRiadok, u"MJ");
    a.append({u"MJ", r.sMj});
  }
}

void TZapis::Den(TAtributy& a, const TUCT_KVDPHXml::TRiadok& r) const {
  if (!r.dDatum.isValid())
    Odmietni(r.nRiadok, u"Den");
  a.append({u"Den", r.dDatum.toString(Qt::ISODate)});
}

void TZapis::Jediny(const QString& sPrvok, const TUCT_KVDPHXml::TRiadok& r) {
  // On a supplementary statement the correction code is part of the key: D1 lines with codes 1 and
  // 2 give "D1|1" and "D1|2" and both pass, while a second "D1|2" is refused. On the other kinds a
  // stored code is ignored, so the key is "D1|" and a second D1 line is refused.
  const QString sKluc = sPrvok + u'|' + (bDodatocny ? r.sKodOpravy : QString());
  if (aJedine.contains(sKluc))
    Odmietni(r.nRiadok, sPrvok);
  aJedine.insert(sKluc);
}

void TZapis::Riadok(const TUCT_KVDPHXml::TRiadok& r, const QString& sPrvok) {
  const int n = r.nRiadok;
  // B.3 had one element until version 2016 divided it into B31 and B32.
  const bool bJedenB3 = verzia.nVerzia < 2016;
  // Refuses the element of the other era: B31 in version 2014 gives false != true, B3 in version
  // 2025 gives true != false.
  if (sPrvok.startsWith(QLatin1String("B3")) && (sPrvok == QLatin1String("B3")) != bJedenB3)
    Odmietni(n, sPrvok);
  // Tested before any attribute is built, as a supplementary line cannot go out without its KOpr.
  // The other kinds of statement ignore a stored code.
  if (bDodatocny && r.sKodOpravy != QLatin1String("1") && r.sKodOpravy != QLatin1String("2"))
    Odmietni(n, u"KOpr");
  TAtributy a;
  a.reserve(12);
  const auto Z = [&a](QStringView s, const Currency& c) { Suma(a, s, c); };
  const QStringView sTyp = QStringView(sPrvok).left(2);
  if (sTyp == QLatin1String("A1") || sTyp == QLatin1String("A2") || sTyp == QLatin1String("B1") ||
      sTyp == QLatin1String("B2")) {
    const bool bOdberatel = sTyp.startsWith(u'A');
    Partner(a, bOdberatel ? u"Odb" : u"Dod", r, sTyp.endsWith(u'2'));
    Faktura(a, u"F", n, r.sFaktura);
    Den(a, r);
    Z(u"Z", r.nZaklad);
    // A2 carries goods data in place of tax and rate; the deducted tax O belongs to the received
    // invoices, B1 and B2.
    if (sTyp == QLatin1String("A2")) {
      Tovar(a, r, r.nMnozstvo);
    } else {
      Z(u"D", r.nDan);
      Sadzba(a, n, r.nSadzba);
      if (!bOdberatel)
        Z(u"O", r.nOdpDan);
    }
  } else if (sTyp == QLatin1String("B3")) {
    // B3 and B31 are totals, so Jediny admits one for each key; B32 may repeat, and each of its
    // lines must name the supplier.
    if (sPrvok != QLatin1String("B32"))
      Jediny(sPrvok, r);
    else
      Partner(a, u"Dod", r, true, verzia.nVerzia >= 2025);
    Z(u"Z", r.nZaklad);
    Z(u"D", r.nDan);
    Z(u"O", r.nOdpDan);
  } else if (sTyp == QLatin1String("C1") || sTyp == QLatin1String("C2")) {
    const bool bC1 = sTyp == QLatin1String("C1");
    Partner(a, bC1 ? u"Odb" : u"Dod", r, false);
    Faktura(a, u"FO", n, r.sOprFaktura);
    Faktura(a, u"FP", n, r.sFaktura);
    Z(u"ZR", r.nRozdielZaklad);
    // C2 carries the tax difference and the rate in every case, C1 just when they are not zero. A
    // C1 line with rate 0 therefore passes even in version 2017, where Sadzba would refuse the 0.
    if (!bC1 || r.nRozdielDan.Raw() != 0)
      Z(u"DR", r.nRozdielDan);
    if (!bC1 || r.nSadzba.Raw() != 0)
      Sadzba(a, n, r.nSadzba);
    if (bC1)
      Tovar(a, r, r.nMnozstvoRozdiel);
    else
      Z(u"OR", r.nRozdielOdpDan);
    // The mark needs both the line's flag and the writer from 2021; the older writer drops the
    // flag without a message.
    if (r.bNevymahatelna && pisar == TUCT_KVDPHXml::TPisar::Od2021)
      a.append({u"ONP", QStringLiteral("x")});
  } else {
    Jediny(sPrvok, r);
    if (sPrvok == QLatin1String("D1"))
      Z(u"SumaObratov", r.nCelkom);
    Z(u"Z", r.nZaklad);
    Z(u"D", r.nDan);
    Z(u"ZZn", r.nZakladZnizena);
    Z(u"DZn", r.nDanZnizena);
  }
  if (bDodatocny)
    a.append({u"KOpr", r.sKodOpravy});
  x.Hlbka(2).Atributy(sPrvok, a);
}

} // namespace

TUCT_KVDPHXml::TVerzia TUCT_KVDPHXml::Verzia(TPisar pisar, int nRok, int nMesiacOd) {
  if (pisar == TPisar::Od2021) {
    if (nRok >= 2025)
      return {2025, S("KVDPH_2025"), S("KVDPHv25")};
    // Within 2023 the first month decides: 6 gives version 2021, 7 gives version 2023, and a
    // missing month, read as 0, stays with 2021. The tests run from the newest version down, so
    // the last return also takes years before 2021, which TZapis::Obdobie then refuses.
    if (nRok == 2024 || (nRok == 2023 && nMesiacOd >= 7))
      return {2023, S("KVDPH_2023"), S("KVDPHv23")};
    return {2021, S("KVDPH_2021"), S("KVDPHv21")};
  }
  // The root of version 2017 keeps the name of 2016.
  if (nRok >= 2017)
    return {2017, S("KVDPH_2016"), S("KVDPHv17")};
  if (nRok == 2016 && nMesiacOd >= 4)
    return {2016, S("KVDPH_2016"), S("KVDPHv16")};
  return {2014, S("KVDPH"), S("KVDPHv14")};
}

QString TUCT_KVDPHXml::Prvok(const TRiadok& r) {
  // A blank subtype gives B3, "1" gives B31, and whatever else is stored gives B32, not just "2".
  if (r.sTyp == QLatin1String("B3"))
    return r.sSubtyp.trimmed().isEmpty() ? S("B3") : r.sSubtyp == QLatin1String("1") ? S("B31") : S("B32");
  static const QSet<QString> aSekcie{S("A1"), S("A2"), S("B1"), S("B2"), S("C1"), S("C2"), S("D1"), S("D2")};
  return aSekcie.contains(r.sTyp) ? r.sTyp : QString();
}

QStringList TUCT_KVDPHXml::Riadky(TPisar pisar, const THlavicka& h, const TFirma& f, const QList<TRiadok>& aRiadky) {
  TZapis z(pisar, h);
  z.Identifikacia(f);
  z.Transakcie(aRiadky);
  return z.Riadky();
}

QString TUCT_KVDPHXml::Obdobie(const THlavicka& h) {
  return QString::number(h.nRok) +
         (h.nStvrtrok > 0 ? S("Q%1").arg(h.nStvrtrok) : S("M%1").arg(h.nMesiac, 2, 10, QLatin1Char('0'))) + u'_' +
         h.sDruh;
}

TUCT_KVDPHXml::TFirma TUCT_KVDPHXml::NacitajFirmu(int nRok) {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      S("SELECT icdph, firma_nazov, obec, psc, ulica, cislo, telefon, email FROM ksz.firma WHERE rok = :rok"),
      {{S("rok"), nRok}});
  TFirma f;
  // Without a row the firm stays empty, and Identifikacia then refuses it at IcDphPlatitela.
  if (r.RowCount() == 0)
    return f;
  // The pointers stand in the order of the SELECT's columns; a column added there needs its place
  // here and a higher loop limit.
  QString* aPolia[] = {&f.sIcDph, &f.sNazov, &f.sObec, &f.sPsc, &f.sUlica, &f.sCislo, &f.sTelefon, &f.sEmail};
  for (int i = 0; i < 8; ++i)
    *aPolia[i] = r.AsString(0, i);
  return f;
}

QList<TUCT_KVDPHXml::TRiadok> TUCT_KVDPHXml::NacitajRiadky(int nVykaz) {
  // The order by line number is what the stable sort in Transakcie builds on. The left joins keep
  // lines without a customs or goods code, and coalesce turns a NULL flag into false.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      S("SELECT l.riadok, l.typ_riadku, l.subtyp_riadku, l.icdph, l.cislo_faktury, l.cislo_opr_faktury, "
        "l.datum::date, l.zaklad, l.zaklad_znizena, l.rozdiel_zaklad, l.dan, l.dan_znizena, l.rozdiel_dan, "
        "l.odp_dan, l.rozdiel_odp_dan, l.celkom, l.sadzba, l.mnozstvo, l.mnozstvo_rozdiel, l.kod_opravy, l.mj, "
        "clo.refer, druh.refer, coalesce(l.nevymahatelna_pohladavka = 'A', false) "
        "FROM ksz.kv_dph_polozka l LEFT JOIN ksz.subjekty clo ON clo.cislo_subjektu = l.kod_clo "
        "LEFT JOIN ksz.subjekty druh ON druh.cislo_subjektu = l.kod_druh "
        "WHERE l.cislo_subjektu = :vykaz ORDER BY l.riadok"),
      {{S("vykaz"), nVykaz}});
  QList<TRiadok> a;
  a.reserve(r.RowCount());
  for (int i = 0; i < r.RowCount(); ++i) {
    TRiadok l;
    // c walks the SELECT's columns in their order: 0 the line number, 1 to 5 texts, 6 the date, 7
    // to 18 amounts, 19 to 22 texts, 23 the flag. A column moved in the query has to move here as
    // well, or values land in the wrong fields.
    int c = 0;
    l.nRiadok = int(r.AsInteger(i, c++));
    for (QString* p : {&l.sTyp, &l.sSubtyp, &l.sIcDph, &l.sFaktura, &l.sOprFaktura})
      *p = r.AsString(i, c++);
    l.dDatum = r.AsDate(i, c++);
    for (Currency* p : {&l.nZaklad, &l.nZakladZnizena, &l.nRozdielZaklad, &l.nDan, &l.nDanZnizena, &l.nRozdielDan,
                        &l.nOdpDan, &l.nRozdielOdpDan, &l.nCelkom, &l.nSadzba, &l.nMnozstvo, &l.nMnozstvoRozdiel})
      *p = r.AsCurrency(i, c++);
    for (QString* p : {&l.sKodOpravy, &l.sMj, &l.sKodClo, &l.sKodDruh})
      *p = r.AsString(i, c++);
    l.bNevymahatelna = r.AsBoolean(i, c);
    a.append(std::move(l));
  }
  return a;
}

void TUCT_KVDPHXml::Export(TPisar pisar, const QList<int>& aSubjekty, int nMode) {
  const QString sNeuspech = S("Export KV DPH do XML nebol úspešný !");
  // From {0, 41, 57} statement 41 is exported and 57 is not looked at.
  const auto it = std::find_if(aSubjekty.begin(), aSubjekty.end(), [](int n) { return n > 0; });
  if (it == aSubjekty.end()) {
    SYS_Error->SetFail(S("Nie je vybraný žiadny kontrolný výkaz DPH !"));
    SYS_Error->SetFail(sNeuspech);
    return;
  }
  const TSYS_WaitCursor kurzor;
  bool bNacitany = true;
  QString sSubor, sKod;
  QStringList aLines;
  // The statement, the firm and the lines are read in one transaction; the export
  // writes nothing to the database.
  const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& sPricina) { return sPricina; }, [&] {
    // pZaznam owns the record and pVykaz is a second view of it. Both end with the lambda, so what
    // the file needs later is kept in aLines, sKod and sSubor outside it.
    const std::unique_ptr<TSYS_Zaznam> pZaznam = CreateTriedaZaznam(TUCT_KVDPHZaznam::nTrieda);
    auto* pVykaz = dynamic_cast<TSYS_DokladZaznam*>(pZaznam.get());
    if (!pVykaz)
      throw EKolmar(S("Objekt nie je implementovaný !"));
    // The lines are read once, below, as the file wants them. A statement deleted
    // meanwhile: the load has said so.
    if (!pVykaz->FRetrieveHlavicka(*it)) {
      bNacitany = false;
      return;
    }
    const auto Cislo = [&](const char* s) { return pVykaz->Pole(s).IsNull() ? 0 : pVykaz->Pole(s).AsInteger(); };
    THlavicka h;
    h.sDruh = pVykaz->Pole("druh_vykazu").AsString();
    h.nRok = Cislo("obdobie_rok");
    h.nMesiac = Cislo("obdobie_mesiac");
    h.nStvrtrok = Cislo("obdobie_stvrtrok");
    h.nMesiacOd = Cislo("mesiac_od");
    // The firm is read by the working year, not by the statement's own year h.nRok. All value
    // checks run inside this call.
    aLines = Riadky(pisar, h, NacitajFirmu(SYS_Global->sRok.toInt()), NacitajRiadky(*it));
    sKod = Verzia(pisar, h.nRok, h.nMesiacOd).sKod;
    sSubor = XmlExportSubor(S("kvdph"), TSYS_Hodiny::Dnes(), Obdobie(h));
  });
  if (!bOk) {
    if (bNacitany)
      SYS_Error->SetFail(sNeuspech);
    return;
  }
  // The file is written after the transaction has ended. An exception is turned into two messages,
  // its own text and then the general one, and does not leave Export.
  try {
    ExportXml(sSubor, aLines, sKod, nMode);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(sNeuspech);
  }
}
