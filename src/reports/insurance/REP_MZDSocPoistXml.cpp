#include "reports/insurance/REP_MZDSocPoistXml.h"

#include "reports/insurance/REP_MZDSocPoistUdaje.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <algorithm>
#include <array>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TTvar = TREP_MvppVerzia::TTvar;

// The schema versions by the months they apply to, the newest last.
const std::array<TREP_MvppVerzia, 8> aVerzie{{{S("2013"), false, false, false, false, TTvar::Rok2013},
                                              {S("2016"), false, false, false, false, TTvar::Od2014},
                                              {S("2018"), false, false, false, false, TTvar::Od2014},
                                              {S("2019"), false, false, false, false, TTvar::Od2014},
                                              {S("2021"), false, false, false, false},
                                              {S("2022"), true, false, false, false},
                                              {S("2023"), true, false, true, false},
                                              {S("2026"), true, true, true, true}}};

using TKoren = TREP_MvppVerzia::TKoren;

// The irregular incomes' report by the periods of payment they apply to, the
// newest last: the shapes of the monthly report's schemas up to 2020, then the
// short-time work fund from 2022, hours from 2023 for the months of 2023 on, from
// 2026 for every row and the trainer.
const std::array<TREP_MvppVerzia, 8> aVppVerzie{{{S("2013"), false, false, false, false, TTvar::Rok2013, TKoren::Vpp},
                                                 {S("2016"), false, false, false, false, TTvar::Od2014, TKoren::Vpp},
                                                 {S("2018"), false, false, false, false, TTvar::Od2014, TKoren::Vpp},
                                                 {S("2019"), false, false, false, false, TTvar::Od2014, TKoren::Vpp},
                                                 {S("2021"), false, false, false, false, TTvar::Od2021, TKoren::Vpp},
                                                 {S("2022"), true, false, false, false, TTvar::Od2021, TKoren::Vpp},
                                                 {S("2023"), true, false, true, false, TTvar::Od2021, TKoren::Vpp, 2023},
                                                 {S("2026"), true, false, true, true, TTvar::Od2021, TKoren::Vpp}}};

QString Cele(const Currency& c) { return CurrToStrDot(c, 0); }

// A block of premiums: its employer's total and, for the four funds the employee
// pays into, the employee's.
void Blok(TSYS_XmlRiadky& x, const char* sBlok, const TREP_SocPoistFondy& f, TSocFond n) {
  const QString s = QLatin1String(sBlok);
  x.Zaciatok(s).Prvok(s + S("Zamtel"), TREP_MZDSocPoistXml::Suma(f.Zamestnavatel(n)));
  if (n <= TSocFond::Nez)
    x.Prvok(s + S("Zamnec"), TREP_MZDSocPoistXml::Suma(f.Zamestnanec(n)));
  x.Koniec(s);
}

bool Kurzarbeit(TSYS_DataSet& priloha) {
  const TSYS_Field& k = priloha.FieldByName(S("kurzarbeit"));
  for (priloha.First(); !priloha.Eof(); priloha.Next())
    if (k.AsString() == QLatin1String("A"))
      return true;
  return false;
}

// The columns of an attachment row, found once.
struct TStlpce {
  explicit TStlpce(TSYS_DataSet& d) : d(d) {}
  const TSYS_Field& operator()(const char* s) const { return d.FieldByName(S(s)); }
  TSYS_DataSet& d;
};

// The hours rule: bases without hours give "999".
QString Hodiny(const TStlpce& p) {
  Currency nZaklady;
  for (const char* s : {"zakfond_nem", "zakfond_sta", "zakfond_inv", "zakfond_nez", "zakfond_ura", "zakfond_gar",
                        "zakfond_rez", "zakfond_pfp"})
    nZaklady += p(s).AsCurrency();
  const TSYS_Field& h = p("pocet_hodin");
  if (nZaklady > Currency() && (h.IsNull() || h.AsCurrency() <= Currency()))
    return S("999");
  return TREP_MZDSocPoistXml::Suma(h.AsCurrency());
}

// The other days of the month and the excluded period, each where it applies.
void Obdobia(TSYS_XmlRiadky::TAtributy& a, const TStlpce& p) {
  if (const Currency n = p("dni_ost").AsCurrency(); n > Currency())
    a.append({u"pocDniObdobia", Cele(n)});
  if (!p("datum_od").IsNull())
    a.append({u"vylucDobyObdobieOd", TREP_MZDSocPoistXml::Datum(p("datum_od").AsDate())});
  if (!p("datum_do").IsNull())
    a.append({u"vylucDobyObdobieDo", TREP_MZDSocPoistXml::Datum(p("datum_do").AsDate())});
  if (p("trva").AsString() == QLatin1String("x"))
    a.append({u"vylucDobyTrva", S("1")});
}

// The row's bases and premiums, and the short-time work fund's where the version
// and the row have it.
void Sumy(TSYS_XmlRiadky::TAtributy& a, const TREP_MvppVerzia& v, const TStlpce& p) {
  using A = TSYS_XmlRiadky::TAtributy;
  const auto suma = [&p](const char* s) { return TREP_MZDSocPoistXml::Suma(p(s).AsCurrency()); };
  a << A{{u"vzNp", suma("zakfond_nem")},    {u"vzSp", suma("zakfond_sta")},     {u"vzIp", suma("zakfond_inv")},
         {u"vzPvn", suma("zakfond_nez")},   {u"vzUp", suma("zakfond_ura")},     {u"vzGp", suma("zakfond_gar")},
         {u"vzRfs", suma("zakfond_rez")},   {u"vzZecNp", suma("zakfond_nem")},  {u"vzZecSp", suma("zakfond_sta")},
         {u"vzZecIp", suma("zakfond_inv")}, {u"vzZecPvn", suma("zakfond_nez")}, {u"npZamtel", suma("fond_nem_pod")},
         {u"npZamnec", suma("fond_nem")},   {u"spZamtel", suma("fond_sta_pod")}, {u"spZamnec", suma("fond_sta")},
         {u"ipZamtel", suma("fond_inv_pod")}, {u"ipZamnec", suma("fond_inv")}, {u"pvnZamtel", suma("fond_nez_pod")},
         {u"pvnZamnec", suma("fond_nez")},  {u"upZamtel", suma("fond_ura_pod")}, {u"gpZamtel", suma("fond_gar_pod")},
         {u"rfsZamtel", suma("fond_rez_pod")}};
  if (v.bKurzarbeit && p("kurzarbeit").AsString() == QLatin1String("A"))
    a << A{{u"vzPfp", suma("zakfond_pfp")}, {u"pfpZamtel", suma("fond_pfp_pod")}};
}

// A row of the irregular incomes' report: one apportioned month of an employee's
// income, its period first; the IČPV from the months of 2021, as the schemas of
// the contract-months take it.
void ZamestnanecVpp(TSYS_XmlRiadky& x, const TREP_MvppVerzia& v, const TStlpce& p, int nRiadok) {
  using A = TSYS_XmlRiadky::TAtributy;
  const int nRokRoz = p("rok_roz").AsInteger();
  A a{{u"pc", QString::number(nRiadok)},
      {u"obdobie", p("mesiac_roz").AsString() + p("rok_roz").AsString()},
      {u"rc", p("rc").AsString()}};
  const bool bSucasny = v.nTvar == TTvar::Od2021;
  if (const QString sIcpv = p("icpv").AsString().trimmed(); bSucasny && nRokRoz >= 2021 && !sIcpv.isEmpty())
    a.append({u"icpv", sIcpv});
  a << A{{u"pocDni", Cele(p("dni").AsCurrency())},
         {u"typZec", p("typ_zam").AsString()},
         {u"vynimkaVZ", p("vynimkavz").AsString()}};
  if (bSucasny) {
    if (const QString s = p("rozsahsp_2021").AsString().trimmed(); !s.isEmpty())
      a.append({u"rozsahSP", s});
  } else {
    // Before 2021 every row states its funds; from 2014 an invalidly ended
    // employment marks them "2" (2013's schema has no such mark).
    QString sRozsah = p("rozsahsp").AsString();
    if (v.nTvar == TTvar::Od2014 && p("neplatne_skonceny_pv").AsString() == QLatin1String("A"))
      sRozsah.replace(u'1', u'2');
    a.append({u"rozsahSP", sRozsah});
  }
  Sumy(a, v, p);
  a.append({u"poSkonceni", p("po_skonceni").AsString() == QLatin1String("A") ? S("1") : S("0")});
  if (const Currency n = p("strajk").AsCurrency(); n > Currency())
    a.append({u"pocDniStrajku", Cele(n)});
  if (const Currency n = p("dni_ost").AsCurrency(); v.nTvar != TTvar::Rok2013 && n > Currency())
    a.append({u"pocDniObdobia", Cele(n)});
  if (v.bPocetHodin && nRokRoz >= v.nHodinyOd)
    a.append({u"pocetHodin", Hodiny(p)});
  if (v.bTrener)
    a.append({u"trener", p("trener").AsString()});
  x.Atributy(S("poistneZamestnanca"), a, false);
}

void Zamestnanec(TSYS_XmlRiadky& x, const TREP_MvppVerzia& v, const TStlpce& p, int nRiadok) {
  using A = TSYS_XmlRiadky::TAtributy;
  if (v.nKoren == TKoren::Vpp)
    return ZamestnanecVpp(x, v, p, nRiadok);
  const bool bSucasny = v.nTvar == TTvar::Od2021;
  A a{{u"pc", QString::number(nRiadok)}, {u"rc", p("rc").AsString()}};
  // The schemas from 2021 take only an IČPV of twelve digits; a contract without one
  // leaves the attribute out.
  if (const QString sIcpv = p("icpv").AsString().trimmed(); bSucasny && !sIcpv.isEmpty())
    a.append({u"icpv", sIcpv});
  a << A{{u"pocDni", Cele(p(v.bDniBezPr ? "dni_bez_pr" : "dni").AsCurrency())},
         {u"typZec", p("typ_zam").AsString()},
         {u"vynimkaVZ", p("vynimkavz").AsString()}};
  const QString sRozsah = p("rozsahsp").AsString();
  if (!bSucasny)
    a.append({u"rozsahSP", sRozsah});
  else if (sRozsah.contains(u'2'))
    a.append({u"rozsahSP", QString(sRozsah).replace(u'0', u'1')});
  Sumy(a, v, p);
  if (const Currency n = p("pocet_dni_strajku").AsCurrency(); n > Currency())
    a.append({u"pocDniStrajku", Cele(n)});
  if (v.nTvar != TTvar::Rok2013)
    Obdobia(a, p);
  if (v.bPocetHodin)
    a.append({u"pocetHodin", Hodiny(p)});
  if (v.bTrener)
    a.append({u"trener", p("trener").AsString()});
  x.Atributy(S("poistneZamestnanca"), a, false);
}

// The employer's account: the IBAN when there is one (from 2014 after the bank's
// name); in 2013 always, as the bank's name and code and the account number.
void Ucet(TSYS_XmlRiadky& x, const TREP_MvppVerzia& v, const TREP_MvppHlavicka& h) {
  if (!v.Ucet(h))
    return;
  x.Zaciatok(S("ucet"));
  if (v.nTvar != TTvar::Od2021)
    x.Prvok(S("nazovSidloBanky"), h.sBanka);
  if (v.nTvar == TTvar::Rok2013)
    x.Prvok(S("kodBanky"), h.sKodBanky).Prvok(S("cisloUctu"), h.sUcet);
  else
    x.Prvok(S("iban"), v.nTvar == TTvar::Od2021 ? h.sIban.trimmed() : h.sIban);
  x.Koniec(S("ucet"));
}

bool Cislice(const QString& s, int nOd, int nDo) {
  return s.size() >= nOd && s.size() <= nDo && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// What the schemas from 2021 refuse in the employer's part and the attachment is
// refused here, before a file is written, naming what to fill in.
void Over(const TREP_MvppHlavicka& h, TSYS_DataSet& priloha) {
  if (!Cislice(h.sIcz.trimmed(), 10, 10))
    throw EKolmar(S("Variabilný symbol zamestnávateľa v konfigurácií miezd musí mať 10 číslic, výkaz nebol vytvorený !"));
  if (!Cislice(h.sIco.trimmed(), 8, 12))
    throw EKolmar(S("IČO firmy musí mať 8 až 12 číslic, výkaz nebol vytvorený !"));
  if (h.sNazov.trimmed().isEmpty())
    throw EKolmar(S("Názov firmy nie je vyplnený, výkaz nebol vytvorený !"));
  if (h.sZostavil.left(30).trimmed().isEmpty())
    throw EKolmar(S("Vyplnil je povinný údaj, výkaz nebol vytvorený !"));
  if (priloha.IsEmpty())
    throw EKolmar(S("Za zvolený mesiac nie je žiadny zamestnanec na výkaz, výkaz nebol vytvorený !"));
  const TSYS_Field& typ = priloha.FieldByName(S("typ_zam"));
  for (priloha.First(); !priloha.Eof(); priloha.Next())
    if (typ.AsString().trimmed().isEmpty())
      throw EKolmar(S("Zamestnanec s rodným číslom %1 nemá typ zamestnanca, výkaz nebol vytvorený !")
                        .arg(priloha.FieldByName(S("rc")).AsString()));
}

} // namespace

bool TREP_MvppVerzia::Ucet(const TREP_MvppHlavicka& h) const {
  switch (nTvar) {
  case TTvar::Rok2013:
    return true;
  case TTvar::Od2014:
    return !h.sIban.isEmpty();
  case TTvar::Od2021:
    break;
  }
  return !h.sIban.trimmed().isEmpty();
}

namespace {

// The first month of each version, as year * 100 + month, in the order of aVerzie
// and aVppVerzie: both reports changed their schemas in the same months (the monthly
// report by its month, the irregular incomes' by the period of payment).
constexpr std::array<int, 8> aVerzieOd{201301, 201401, 201807, 202004, 202101, 202203, 202301, 202601};

const TREP_MvppVerzia* Verzia(const std::array<TREP_MvppVerzia, 8>& aZoznam, int nRok, int nMesiac) {
  const int nObdobie = nRok * 100 + nMesiac;
  for (std::size_t i = aVerzieOd.size(); i-- > 0;)
    if (nObdobie >= aVerzieOd[i])
      return &aZoznam[i];
  return nullptr;
}

} // namespace

const TREP_MvppVerzia* TREP_MvppVerzia::Pre(int nRok, int nMesiac) { return Verzia(aVerzie, nRok, nMesiac); }

const TREP_MvppVerzia* TREP_MvppVerzia::PreVpp(int nRok, int nMesiac) { return Verzia(aVppVerzie, nRok, nMesiac); }

QString TREP_MZDSocPoistXml::Suma(const Currency& c) { return CurrToStrDot(c, 2); }

QString TREP_MZDSocPoistXml::Datum(const QDate& d) {
  if (!d.isValid())
    return QString();
  return QStringLiteral("%1.%2.%3")
      .arg(d.day(), 2, 10, QLatin1Char('0'))
      .arg(d.month(), 2, 10, QLatin1Char('0'))
      .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString TREP_MZDSocPoistXml::Subor(const TREP_MvppHlavicka& h, const QString& sVykaz) {
  return GetNazovDatabazy() + u'_' + sVykaz + QStringLiteral("_%1%2_%3.xml")
                                  .arg(h.nRok, 4, 10, QLatin1Char('0'))
                                  .arg(h.nMesiac, 2, 10, QLatin1Char('0'))
                                  .arg(h.bOpravny ? QStringLiteral("O") : QStringLiteral("R"));
}

QStringList TREP_MZDSocPoistXml::Riadky(const TREP_MvppVerzia& v, const QString& sHost, const TREP_MvppHlavicka& h,
                                        const TREP_SocPoistFondy& f, TSYS_DataSet& priloha) {
  const QString sNamespace = XmlEscape(sHost + S("/xsd/") + v.Nazov());
  // The irregular incomes' schemas before 2021 name their file with a blank after it.
  const bool bMedzera = v.nKoren == TKoren::Vpp && v.nTvar != TTvar::Od2021;
  const QString sXsi = S("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xsi:schemaLocation=\"%1 %2-v%3.xsd%4\"")
                           .arg(sNamespace, v.Vykaz(), v.sRok, bMedzera ? S(" ") : QString());
  const QString sXmlns = S("xmlns=\"%1\"").arg(sNamespace);
  const bool b2013 = v.nTvar == TTvar::Rok2013, bSucasnyTvar = v.nTvar == TTvar::Od2021;
  if (bSucasnyTvar)
    Over(h, priloha);
  TSYS_XmlRiadky x(false, S("    "), v.Koren(),
                   v.nTvar == TTvar::Od2021 ? sXmlns + u' ' + sXsi : sXsi + u' ' + sXmlns);
  const QString sMesiac = QStringLiteral("%1").arg(h.nMesiac, 2, 10, QLatin1Char('0')), sRok = QString::number(h.nRok);
  x.Hlbka(1);
  if (v.nKoren == TKoren::Vpp) {
    // The report's number: the month of payment, "99" and its year.
    x.Prvok(S("typDoc"), S("VPP00001"))
        .Prvok(S("cisloVykazu"), sMesiac + S("99") + sRok)
        .Prvok(S("obdobieVyplPrijmov"), sMesiac + sRok);
  } else {
    x.Prvok(S("typDoc"), S("MVP00001")).Prvok(S("obdobie"), sMesiac + sRok);
    if (!b2013)
      x.Prvok(S("denVyplaty"), Datum(h.dDenVyplaty));
  }
  x.Prvok(S("typVykazu"), h.bOpravny ? S("O") : S("R"));
  x.Zaciatok(S("zamestnavatel")).Zaciatok(S("identifikacia")).Prvok(b2013 ? S("icz") : S("variabilnySymbol"), h.sIcz);
  x.Zaciatok(S("identifikator")).Prvok(S("ico"), h.sIco).Koniec(S("identifikator"));
  x.Prvok(S("nazov"), h.sNazov).Koniec(S("identifikacia"));
  Ucet(x, v, h);
  x.Koniec(S("zamestnavatel")).Zaciatok(S("poistne"));
  Blok(x, "np", f, TSocFond::Nem);
  Blok(x, "sp", f, TSocFond::Sta);
  Blok(x, "ip", f, TSocFond::Inv);
  Blok(x, "pvn", f, TSocFond::Nez);
  Blok(x, "up", f, TSocFond::Ura);
  Blok(x, "gp", f, TSocFond::Gar);
  Blok(x, "rfs", f, TSocFond::Rez);
  if (v.bKurzarbeit && Kurzarbeit(priloha))
    Blok(x, "pfp", f, TSocFond::Pfp);
  x.Prvok(S("spoluPoistne"), Suma(f.Spolu(v.bKurzarbeit))).Koniec(S("poistne"));
  if (!b2013)
    x.Zaciatok(S("fOsoba"))
        .Prvok(S("priezvisko"), h.sPriezvisko.trimmed())
        .Prvok(S("meno"), h.sMeno.trimmed())
        .Prvok(S("tel"), h.sTel.trimmed())
        .Prvok(S("mail"), h.sMail.trimmed())
        .Koniec(S("fOsoba"));
  x.Zaciatok(S("vystavenie")).Prvok(S("zostavil"), h.sZostavil.left(30).trimmed());
  // From 2021 the schemas leave out a fill-in date that is not there rather than
  // take it empty.
  if (!bSucasnyTvar || h.dVyplnenie.isValid())
    x.Prvok(S("datum"), Datum(h.dVyplnenie));
  x.Koniec(S("vystavenie"));
  x.Zaciatok(S("priloha")).Zaciatok(S("poistneZamestnancov"));
  const TStlpce p(priloha);
  int nRiadok = 0;
  for (priloha.First(); !priloha.Eof(); priloha.Next())
    Zamestnanec(x, v, p, ++nRiadok);
  x.Koniec(S("poistneZamestnancov")).Koniec(S("priloha"));
  return x.Riadky();
}
