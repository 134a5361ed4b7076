#include "reports/income_tax/REP_DPFOBXml.h"

#include "reports/income_tax/REP_DPFOBUdaje.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/text/SYS_ExportRoutines.h"

#include <initializer_list>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// An amount with two decimals and a point; the form leaves a zero amount empty.
QString Suma(const Currency& n) {
  const QString s = CurrToStrDot(n, 2);
  return s == QLatin1String("0.00") ? QString() : s;
}

// A difference written only when it is above zero (a profit); else empty.
QString Kladny(const Currency& n) { return n > Currency() ? Suma(n) : QString(); }

class TDokument {
public:
  TDokument() : x(false, S("\t"), S("dokument"), QString()) {}
  void Z(const char* s) { x.Zaciatok(S(s)); }
  void K(const char* s) { x.Koniec(S(s)); }
  void P(const char* s, const QString& sHodnota = {}) { x.Prvok(S(s), sHodnota); }
  // Elements left empty, one per name.
  void Prazdne(std::initializer_list<const char*> a) {
    for (const char* s : a)
      P(s);
  }
  // Elements sPredpona + n for n from nOd to nDo, all empty.
  void Rad(const char* sPredpona, int nOd, int nDo, const QString& sHodnota = {}) {
    for (int n = nOd; n <= nDo; ++n)
      x.Prvok(S(sPredpona) + QString::number(n), sHodnota);
  }
  void Prazdny(const char* s) { x.Prazdny(S(s)); }
  // A leaf indented by hand with sOdsadenie; when that is empty, at its depth.
  void R(const QString& sOdsadenie, const QString& sNazov, const QString& sHodnota = {}) {
    if (sOdsadenie.isEmpty())
      x.Prvok(sNazov, sHodnota);
    else
      x.Riadok(sOdsadenie + u'<' + sNazov + u'>' + XmlEscape(sHodnota) + QStringLiteral("</") + sNazov + u'>');
  }
  // A row of a table with s1 and s2 (bS2) of the values given.
  void Stlpce(const QString& sRiadok, const QString& s1 = {}, const QString& s2 = {}, bool bS2 = true) {
    x.Zaciatok(sRiadok);
    x.Prvok(S("s1"), s1);
    if (bS2)
      x.Prvok(S("s2"), s2);
    x.Koniec(sRiadok);
  }
  TSYS_XmlRiadky x;
};

QString Mesiac(int n) { return n < 10 ? S("m0") + QString::number(n) : S("m") + QString::number(n); }

using TVerzia = TREP_DPFOBXml::TVerzia;
using TDeti = TREP_DPFOBXml::TDeti;

// The indentation of a line the forms 2018 and 2019 set by hand, with the 2019 form's
// two blanks more; empty (the line at its depth) in every other form.
QString Odsad(const TVerzia& v, const char* s) { return v.b2018 ? S(s) + S(v.sNavyse) : QString(); }
// A line both forms indent alike by hand.
QString OdsadPevne(const TVerzia& v, const char* s) { return v.b2018 ? S(s) : QString(); }

// Empty elements named in a list separated by blanks ("r02 r03").
void PrazdneZoZoznamu(TDokument& d, const char* sZoznam) {
  for (const QString& s : S(sZoznam).split(u' ', Qt::SkipEmptyParts))
    d.x.Prvok(s, QString());
}

void Hlavicka(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u) {
  d.Z("hlavicka");
  d.P("dic", u.sDic);
  d.P("datumNarodenia");
  d.Z("typDP");
  d.P("rdp", S("1"));
  d.P("odp", S("0"));
  d.P("ddp", S("0"));
  d.K("typDP");
  d.Z("zdanovacieObdobie");
  d.x.Prvok(S("rok"), QString::number(v.nRok));
  d.P("datumDDP");
  d.K("zdanovacieObdobie");
  // The SK NACE code without its points, cut into 2, 2 and 1 characters.
  const QString sNace = QString(u.sSkNace).remove(u'.');
  d.Z("skNace");
  d.P("k1", sNace.mid(0, 2));
  d.P("k2", sNace.mid(2, 2));
  d.P("k3", sNace.mid(4, 1));
  d.P("cinnost");
  d.K("skNace");
  d.P("priezvisko", u.sPriezvisko);
  d.P("meno", u.sMeno);
  d.P("titul", u.sTitul);
  d.P("titulZa");
  d.Z("adresaTrvPobytu");
  d.P("ulica", u.sUlica);
  d.P("cislo", u.sCislo);
  d.P("psc", u.sPsc);
  d.P("obec", u.sObec);
  d.P("stat", S("SK"));
  d.K("adresaTrvPobytu");
  if (v.bNerezidentSkupina) {
    d.Z("nerezident");
    d.P("nerezident", S("0"));
    d.Prazdne({"datumOd", "datumDo", "TIN"});
    d.K("nerezident");
  } else {
    d.P("nerezident", S("0"));
  }
  d.P("prepojeniePar2", S("0"));
  d.Z("adresaObvPobytu");
  d.Prazdne({"ulica", "cislo", "psc", "obec"});
  d.K("adresaObvPobytu");
  // The firm's telephone and e-mail go to the representative's group, the rest of
  // which stays empty: the return names no representative.
  d.Z("zastupca");
  const QString sZ = Odsad(v, "\t");
  for (const char* s : {"priezvisko", "meno", "titul", "titulZa", "rodneCislo", "ulica", "cislo", "psc", "obec", "stat"})
    d.R(sZ, S(s));
  d.R(sZ, S("tel"), u.sTelefon.isEmpty() ? u.sMobil : u.sTelefon);
  d.R(sZ, S("email"), u.sEmail);
  d.K("zastupca");
  d.K("hlavicka");
}

// The four children's group under sSkupina, each child with its months; the older
// forms ask for the spa care after the birth number.
void Deti(TDokument& d, const TVerzia& v, const char* sSkupina, bool bKupele) {
  d.Z(sSkupina);
  for (int i = 0; i < 4; ++i) {
    d.Z("dieta");
    d.Prazdne({"priezviskoMeno", "rodneCislo"});
    if (bKupele)
      d.P("kupelnaStarostlivost", S("0"));
    for (int m = 0; m <= 12; ++m)
      d.R(i == 1 && m == 2 ? OdsadPevne(v, "      ") : QString(), Mesiac(m), S("0"));
    d.K("dieta");
  }
  d.K(sSkupina);
}

void DetiPodlaVerzie(TDokument& d, const TVerzia& v) {
  switch (v.eDeti) {
  case TDeti::DietaADalsie:
    Deti(d, v, "r33", false);
    d.P("r33a", S("0"));
    d.P("uplatnujemPar33Ods8", S("0"));
    d.Z("r34");
    d.Prazdne({"priezviskoMeno", "rodneCislo"});
    for (int m = 0; m <= 12; ++m)
      d.x.Prvok(Mesiac(m), S("0"));
    d.P("druhaOsobaPodalaDPvSR", S("0"));
    d.P("dokladRocZuct", S("0"));
    d.P("dokladVyskaDane", S("0"));
    d.K("r34");
    break;
  case TDeti::DalsieDeti:
    Deti(d, v, "r33", false);
    d.P("r34udajeDalsieDeti", S("0"));
    break;
  case TDeti::Kupele:
    d.Z("r33");
    d.R(Odsad(v, "\t"), S("uplatNCZDNaKupelStarostlivost"), S("0"));
    d.R(Odsad(v, "\t"), S("preukazZaplatUhrady"));
    d.K("r33");
    Deti(d, v, "r34", true);
    d.P("r35udajeDalsieDeti", S("0"));
    break;
  }
  if (v.bR34a)
    d.P("r34a");
}

void Uroky(TDokument& d, const TVerzia& v) {
  static const char* const aPolozky[] = {"zaplateneUroky", "pocetMesiacov", "datumZacatiaUroceniaUveru",
                                         "datumUzavretiaZmluvyOUvere"};
  d.Z(v.sUroky);
  d.R(Odsad(v, "\t"), S("uplatDanBonusZaplatUroky"), S("0"));
  for (int i = 0; i + 1 < v.nUrokyPoloziek; ++i)
    d.R(Odsad(v, "\t"), S(aPolozky[i]));
  d.K(v.sUroky);
}

// The loss table of the former years and the loss claimed, as the year's form has them.
void Straty(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u) {
  for (const TREP_DPFOBXml::TStrata& r : v.aStraty) {
    if (r.bStrata) {
      d.P(r.sNazov, Suma(u.nUpStrata));
    } else if (!r.sRok) {
      d.P(r.sNazov);
    } else if (!r.sUdaje) {
      // The forms up to 2017 name only the year, the loss left empty.
      d.Z(r.sNazov);
      d.Z("predchObdobie");
      d.P("rok", S(r.sRok));
      d.P("strata");
      d.K("predchObdobie");
      d.K(r.sNazov);
    } else {
      d.Z(r.sNazov);
      d.P("rok", S(r.sRok));
      d.Z("udaje");
      PrazdneZoZoznamu(d, r.sUdaje);
      d.K("udaje");
      d.K(r.sNazov);
    }
  }
}

void TeloPrvaCast(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u) {
  d.P("r29", S("0"));
  d.P("r30");
  d.Z("r31");
  d.R(Odsad(v, "\t"), S("priezviskoMeno"));
  d.R(Odsad(v, "\t"), S("rodneCislo"));
  d.K("r31");
  d.Z("r32");
  d.R(Odsad(v, "  "), S("uplatnujemNCZDNaManzela"), S("0"));
  d.R(Odsad(v, "  "), S("vlastnePrijmy"));
  d.R(Odsad(v, "\t"), S("pocetMesiacov"));
  d.K("r32");
  DetiPodlaVerzie(d, v);
  for (const QString& s : S(v.sPredTabulkou).split(u' ', Qt::SkipEmptyParts)) {
    if (s == QLatin1String("@"))
      Uroky(d, v);
    else if (s.startsWith(u'*'))
      d.x.Prvok(s.mid(1), Suma(u.nParagraf5));
    else
      d.x.Prvok(s, QString());
  }
  // §6 income and expenses stand in the rows of the self-employed's income.
  d.Z("tabulka1");
  for (int n = 1; n <= 13; ++n) {
    const bool b = n == 2 || n == 10;
    d.Stlpce(S("t1r") + QString::number(n), b ? Suma(u.nPrijmy6) : QString(), b ? Suma(u.nVydavky6) : QString());
  }
  d.K("tabulka1");
  const QString s15 = u.b15 ? S("1") : S("0");
  if (v.bMikrodanovnik)
    d.P("mikrodanovnikPar2w", s15);
  d.P("vydavkyPar6ods11_ods1a2", v.bOds1a2ZoSadzby ? s15 : S("0"));
  for (const char* s : {"vydavkyPar6ods11_ods3", "vydavkyPar6ods11_ods4", "vydavkyPar6ods10_ods1a2", "vydavkyPar6ods10_ods4"})
    d.P(s, S("0"));
  d.P("vydavkyPoistPar6ods11_ods1a2", Suma(u.nSumaSP + u.nSumaZP));
  for (const char* s : {"uplatnujemPar17ods17_ods1a2", "uplatnujemPar17ods17_ods3a4",
                        "ukoncujemUplatnovaniePar17ods17_ods1a2", "ukoncujemUplatnovaniePar17ods17_ods3a4"})
    d.P(s, S("0"));
  d.Z("tabulka1a");
  for (int n = 1; n <= v.nTabulka1a; ++n)
    d.Stlpce(S("t1r") + QString::number(n));
  d.K("tabulka1a");
  d.Z("tabulka1b");
  for (int n = 1; n <= 2; ++n)
    d.Stlpce(S("t1r") + QString::number(n));
  d.K("tabulka1b");
  const Currency nRozdiel6 = u.nPrijmy6 - u.nVydavky6;
  const QString sZisk6 = Kladny(nRozdiel6);
  const QString sStrata6 = nRozdiel6 < Currency() ? Suma(-nRozdiel6) : QString();
  // The eight §6 elements, numbered from the form's first.
  const QString a6[] = {Suma(u.nPrijmy6), Suma(u.nVydavky6), sZisk6, sStrata6, {}, {}, sZisk6, sStrata6};
  for (int i = 0; i < 8; ++i)
    d.x.Prvok(S("r") + QString::number(v.nPrvy6 + i), a6[i]);
  Straty(d, v, u);
  d.P("r55", sZisk6);
  d.P("r56");
  d.P("r57", sZisk6);
  d.Rad("r", 58, 65);
}

void Cislo(TDokument& d, int n, const QString& sHodnota = {}) { d.x.Prvok(S("r") + QString::number(n), sHodnota); }

// The §7 lines with their table: the rental income in the table's row 11.
void Paragraf7(TDokument& d, const TREP_DPFOBUdaje& u, int nPrvy) {
  d.Z("tabulka2");
  for (int n = 1; n <= 12; ++n) {
    const bool b = n == 11;
    d.Stlpce(S("t2r") + QString::number(n), b ? Suma(u.nPrijmy7) : QString(), b ? Suma(u.nVydavky7) : QString(), n != 12);
  }
  d.K("tabulka2");
  Cislo(d, nPrvy, Suma(u.nPrijmy7));
  Cislo(d, nPrvy + 1, Suma(u.nVydavky7));
  Cislo(d, nPrvy + 2, Kladny(u.nPrijmy7 - u.nVydavky7));
}

// The §8 lines with their table: the other income in its last row, the row before
// it without s2.
void Paragraf8(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u, int nPrvy) {
  d.Z("tabulka3");
  for (int n = 1; n <= v.nTabulka3; ++n) {
    const bool b = n == v.nTabulka3;
    d.Stlpce(S("t3r") + QString::number(n), b ? Suma(u.nPrijmy8) : QString(), b ? Suma(u.nVydavky8) : QString(),
             n != v.nTabulka3 - 1);
  }
  d.K("tabulka3");
  Cislo(d, nPrvy, Suma(u.nPrijmy8));
  Cislo(d, nPrvy + 1, Suma(u.nVydavky8));
  Cislo(d, nPrvy + 2, Kladny(u.nPrijmy8 - u.nVydavky8));
}

// The §7 and §8 lines and the tax base up to r77, the same from the form of 2018 on.
void TeloZaklad(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u) {
  Paragraf7(d, u, 66);
  Paragraf8(d, v, u, 69);
  d.P("r72", Suma(u.nZiskC));
  d.P("r73", Suma(u.nOdp));
  d.P("r74", Suma(u.nOdp2));
  d.P("r75");
  if (v.bR76)
    d.Prazdne({"r76", "r76a", "r76b"});
  d.P("r77", Suma(u.nOdpSpolu));
}

// The newer forms from r78 on: the base, the tax and what is paid.
void TeloDan(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u) {
  d.P("r78", S("0"));
  d.P("r79");
  d.P("r80", S("0"));
  d.P("r81", S("0"));
  d.Rad("r", 82, 89);
  d.P("r90", S("0"));
  d.P("r91", Suma(u.nOdpSpolu));
  d.P("r92", Suma(u.nZakDaO));
  d.P("r93");
  d.P("r94", Suma(u.nZakDaO));
  d.P("r95", Suma(u.nPrijmy6));
  d.P("r96", Suma(u.nDan));
  d.Rad("r", 97, 104);
  d.P("r105", Suma(u.nDan));
  d.P("r106", S("0"));
  d.Rad("r", 107, 114);
  d.P("r115", S("0"));
  // The newest form wants the tax and the tax after the bonus written also when zero.
  const auto Dan = [&v](const Currency& n) { return v.bDanVzdy ? CurrToStrDot(n, 2) : Suma(n); };
  d.P("r116", Dan(u.nDan));
  if (v.bR116a)
    d.P("r116a");
  d.P("r117", Suma(u.nUlv));
  if (v.bR117ab)
    d.Prazdne({"r117a", "r117b"});
  // The tax after the bonus: a bonus above the tax leaves 0, never a negative tax.
  const QString sPoBonuse = Dan(qMax(Currency(), u.nDan - u.nUlv));
  d.P("r118", sPoBonuse);
  d.P("r119");
  d.P("r120", Suma(u.nUlv));
  d.Prazdne({"r121", "r122", "r123"});
  d.P("r124", sPoBonuse);
  d.Rad("r", 125, 128);
  d.P("r129", Suma(u.nPred));
  d.P("r130");
  d.P("r131", Suma(u.nZraz));
  d.P("r132");
  d.P("r133", Suma(u.nZal));
  d.P("r134");
  d.P("r135", u.bPreplatok ? QString() : Suma(u.nDoplati));
  d.P("r136", u.bPreplatok ? Suma(u.nDoplati) : QString());
  d.Rad("r", 137, 146);
  if (v.bR146a)
    d.P("r146a");
  d.Prazdne({"r147", "r148"});
  d.P("r149", S("0"));
  d.P("r150");
}

void Rodic(TDokument& d, const char* s) {
  d.Z(s);
  d.Prazdny("rodneCislo");
  d.Prazdny("priezvisko");
  d.Prazdny("meno");
  d.K(s);
}

// The older forms' block of the share of tax: the refusal and the 3 % test directly
// under telo, an empty r151 and the receiver's group r152.
void PodielDaneStarsi(TDokument& d, const TVerzia& v) {
  d.P("neuplatnujem", S("1"));
  d.P("splnam3per", S("0"));
  d.P("r151");
  d.Z("r152");
  d.P("ico");
  if (v.bR152Adresa)
    d.P("pravnaForma");
  d.Z("obchMeno");
  d.Prazdne({"riadok", "riadok"});
  d.K("obchMeno");
  if (v.bR152Adresa)
    d.Prazdne({"ulica", "cislo", "psc", "obec"});
  d.P("suhlasZaslUdaje", S("0"));
  d.K("r152");
}

void PodielDane(TDokument& d) {
  d.Z("r151");
  d.Prazdne({"ico", "splnam3per"});
  d.P("neuplatnujemPar50", S("1"));
  d.Z("obchodneMeno");
  d.Prazdne({"riadok", "riadok"});
  d.K("obchodneMeno");
  d.P("suhlasSoZaslanim", S("0"));
  d.K("r151");
  d.Z("r152");
  d.K("r152");
  d.Z("r153");
  d.P("neuplatnujemPar50aa", S("1"));
  Rodic(d, "rodicA");
  Rodic(d, "rodicB");
  d.P("bolZverenyDoStarostlivosti", S("0"));
  d.K("r153");
}

// The attachment of the expenses on investments.
void Pril1b(TDokument& d) {
  d.Z("pril1bPar30eVydavkyInvesticie");
  for (int n = 1; n <= 10; ++n) {
    const QString sRiadok = QString::asprintf("r%02d", n);
    d.x.Zaciatok(sRiadok);
    d.Prazdne({"s01Od", "s01Do", "s02", "s03", "s04"});
    d.x.Koniec(sRiadok);
  }
  d.Prazdne({"r11", "r12"});
  d.K("pril1bPar30eVydavkyInvesticie");
}

// The attachment of the expenses on sport.
void Pril1c(TDokument& d) {
  d.Z("pril1cPar30caVydavkySport");
  for (int n = 1; n <= 5; ++n) {
    const QString sRiadok = QString::asprintf("r%02d", n);
    d.x.Zaciatok(sRiadok);
    d.Prazdne({"s01Od", "s01Do", "s02", "s03"});
    d.x.Koniec(sRiadok);
  }
  d.Prazdne({"r06", "r07", "r08"});
  d.K("pril1cPar30caVydavkySport");
}

// The attachment of the yields of bonds.
void Pril3(TDokument& d) {
  d.Z("pril3VynosyZDlhopisov");
  d.Rad("pr", 1, 3);
  d.P("pr4", S("16"));
  d.Rad("pr", 5, 14);
  d.K("pril3VynosyZDlhopisov");
}

// The annex of the insurance paid: the social insurance, then the health insurance
// twice, at the elements the year's form has them.
void Poistenie(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u) {
  const int n = v.nPoistenieSP;
  d.Z("socZdravPoistenie");
  d.Stlpce(S("pr1"));
  d.Rad("pr", 2, n - 1);
  d.x.Prvok(S("pr") + QString::number(n), Suma(u.nSumaSP));
  const QString sO = OdsadPevne(v, "\t  ");
  d.R(sO, S("pr") + QString::number(n + 1));
  d.x.Prvok(S("pr") + QString::number(n + 2), Suma(u.nSumaZP));
  d.R(sO, S("pr") + QString::number(n + 3), Suma(u.nSumaZP));
  d.R(sO, S("pr") + QString::number(n + 4));
  d.P("priPrimoch6ods1a2VediemPU", S("0"));
  d.P("datum", u.dDnes.toString(S("dd.MM.yyyy")));
  d.K("socZdravPoistenie");
}

// The annex of the profit shares, the same for every return.
void PodielyNaZisku(TDokument& d, const char* sNazov) {
  d.Z(sNazov);
  d.Rad("pr", 1, 3);
  for (int n = 4; n <= 6; ++n)
    d.Stlpce(S("pr") + QString::number(n));
  d.P("pr7");
  d.P("pr8", S("7"));
  d.Rad("pr", 9, 21);
  for (int n = 22; n <= 24; ++n)
    d.Stlpce(S("pr") + QString::number(n));
  d.P("pr25");
  d.P("pr26", S("35"));
  d.Rad("pr", 27, 28);
  d.K(sNazov);
}

// The records of income abroad, all six left empty.
void OsobitneZaznamy(TDokument& d, const TVerzia& v, bool bRekreacia) {
  d.Z("osobitneZaznamy");
  d.P("uvadza", S("0"));
  for (int i = 0; i < 6; ++i) {
    d.Z("udajeOprijmoch");
    d.Prazdne({"kodStatu", "druhPrimuPar", "druhPrimuOds"});
    if (v.bDruhPrimuPis)
      d.P("druhPrimuPis");
    d.Prazdne({"prijmy", "vydavky", "zTohoVydavky"});
    d.K("udajeOprijmoch");
  }
  if (bRekreacia && v.sRekreacia) {
    d.R(S(v.sRekreacia), S("rekreaciaPar19ods2"), S("0"));
    d.x.Riadok(S(v.sRekreacia) + S("<rekreaciaSuma/>"));
  } else if (bRekreacia) {
    d.P("rekreaciaPar19ods2", S("0"));
    d.Prazdny("rekreaciaSuma");
  }
  d.P("zaznamy");
  d.K("osobitneZaznamy");
}

// The block of the overpayment and the bonus paid out of the forms from 2018 on.
void DanovyPreplatokBonus(TDokument& d) {
  d.Z("danovyPreplatokBonus");
  for (const char* s : {"vyplatitDanovyBonus", "vyplatitDanovyBonusUroky", "vratitDanPreplatok"})
    d.P(s, S("0"));
  d.Z("sposobPlatby");
  for (const char* s : {"poukazka", "ucet", "ucetZahranicie"})
    d.P(s, S("0"));
  d.K("sposobPlatby");
  d.Z("bankovyUcet");
  d.P("IBAN");
  d.K("bankovyUcet");
  d.P("datum");
  d.K("danovyPreplatokBonus");
}

// A line numbered n of the forms up to 2017, n counted as in the 2015 form from the
// tax on (nPosun higher in the later forms).

// The base reduced, the tax and the bonus, r80 to r101 (to r112 from 2016 on).
void DanOd80(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u) {
  Cislo(d, 80, Suma(u.nZakDaO));
  Cislo(d, 81, Suma(u.nDan));
  d.Rad("r", 82, 89);
  Cislo(d, 90, Suma(u.nDan));
  // The later forms put eleven lines of their own between the base and the tax; the
  // earlier ones repeat the tax in r94.
  const int p = v.nPosun;
  if (p > 0) {
    d.P("r91", S("0.00"));
    d.Rad("r", 92, 99);
    d.P("r100", S("0.00"));
    d.Rad("r", 101, 103);
    d.P("r104", S("0.00"));
  } else {
    d.Rad("r", 91, 93);
  }
  Cislo(d, 94 + p, Suma(u.nDan));
  Cislo(d, 95 + p, Suma(u.nUlv));
  Cislo(d, 96 + p, Kladny(u.nDan - u.nUlv));
  Cislo(d, 97 + p);
  Cislo(d, 98 + p, Suma(u.nUlv));
  d.Rad("r", 99 + p, 101 + p);
}

// The receiver of the share of tax as the group r<nSkupina>.
void Prijimatel(TDokument& d, const TVerzia& v, int nSkupina) {
  const QString sSkupina = S("r") + QString::number(nSkupina);
  d.x.Zaciatok(sSkupina);
  d.P("ico");
  if (v.bSid)
    d.P("sid");
  d.P("pravnaForma");
  d.Z("obchMeno");
  d.Prazdne({"riadok", "riadok"});
  d.K("obchMeno");
  d.Prazdne({"ulica", "cislo", "psc", "obec"});
  if (v.bSuhlasZasl)
    d.P("suhlasZaslUdaje", S("0"));
  d.x.Koniec(sSkupina);
}

// The forms up to 2017 from the advances on.
void TeloDo2017Koniec(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u) {
  const int p = v.nPosun;
  Cislo(d, 102 + p, Suma(u.nPred));
  Cislo(d, 103 + p);
  Cislo(d, 104 + p, Suma(u.nZraz));
  Cislo(d, 105 + p);
  Cislo(d, 106 + p, Suma(u.nZal));
  d.Rad("r", 107 + p, 108 + p);
  Cislo(d, 109 + p, u.bPreplatok ? QString() : Suma(u.nDoplati));
  Cislo(d, 110 + p, u.bPreplatok ? Suma(u.nDoplati) : QString());
  d.Rad("r", 111 + p, 118 + p);
  // The refusal of the share of tax and the receiver's group: in 2014 the group is
  // r122 after r119 to r121; from 2015 it is r124, two lines later, with the consent.
  const int nSkupina = v.bSuhlasZasl ? 124 + p : 122;
  if (v.bSuhlasZasl) {
    d.Rad("r", 119 + p, 120 + p);
    Cislo(d, 121 + p, S("0"));
    Cislo(d, 122 + p);
  } else {
    Cislo(d, 119, S("0"));
    d.P("r120");
  }
  d.P("neuplatnujem", S("1"));
  d.P("splnam3per", S("0"));
  Cislo(d, nSkupina - 1);
  Prijimatel(d, v, nSkupina);
  OsobitneZaznamy(d, v, false);
  d.P(v.sPocet, S(v.sPocetHodnota));
  d.P("datumVyhlasenia", u.dDnes.toString(S("dd.MM.yyyy")));
  d.Z("danovyPreplatokBonus");
  d.P("vyplatitDanovyBonus", S("0"));
  d.P("vratitDanPreplatok", S("0"));
  d.Z("sposobPlatby");
  d.P("poukazka", S("0"));
  d.P("ucet", S("0"));
  d.K("sposobPlatby");
  d.Z("bankovyUcet");
  if (v.bBankaLenIban)
    d.P("IBAN");
  else
    d.Prazdne({"IBAN", "predcislieUctu", "cisloUctu", "kodBanky"});
  d.K("bankovyUcet");
  d.P("datum");
  d.K("danovyPreplatokBonus");
  if (v.sPodielyNaZisku)
    PodielyNaZisku(d, v.sPodielyNaZisku);
  Poistenie(d, v, u);
}

// The body of the forms 2014 to 2017.
void TeloDo2017(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u) {
  d.P("r29", S("0"));
  d.P("r30");
  d.Z("r31");
  d.Prazdne({"priezviskoMeno", "rodneCislo", "vlastnePrijmy", "pocetMesiacov"});
  d.K("r31");
  Deti(d, v, "r32", false);
  d.P("r33viacAko4", S("0"));
  d.Prazdne({"r34", "r34a", "r35"});
  d.P("r36", Suma(u.nParagraf5));
  d.Z("tabulka1");
  for (int n = 1; n <= v.nTabulka1; ++n) {
    const bool b = n == 2 || n == v.nTabulka1 - 3;
    d.Stlpce(S("t1r") + QString::number(n), b ? Suma(u.nPrijmy6) : QString(), b ? Suma(u.nVydavky6) : QString());
  }
  d.K("tabulka1");
  for (const char* s : {"vydavkyPar6ods11_ods1a2", "vydavkyPar6ods11_ods3", "vydavkyPar6ods11_ods4"})
    d.P(s, S("0"));
  d.P("vydavkyPar6ods10_ods1a2", S("0"));
  if (v.bPocetMesiacov)
    d.P("vydavkyPar6ods10_ods1a2pocMes");
  d.P("vydavkyPar6ods10_ods4", S("0"));
  if (v.bPocetMesiacov)
    d.P("vydavkyPar6ods10_ods4pocMes");
  d.P("vydavkyPoistPar6ods11_ods1a2", v.bPoistenie6 ? Suma(u.nSumaSP + u.nSumaZP) : QString());
  for (const char* s : {"uplatnujemPar17ods17_ods1a2", "uplatnujemPar17ods17_ods3a4",
                        "ukoncujemUplatnovaniePar17ods17_ods1a2", "ukoncujemUplatnovaniePar17ods17_ods3a4"})
    d.P(s, S("0"));
  d.Z("tabulka1a");
  for (int n = 1; n <= 5; ++n)
    d.Stlpce(S("t1r") + QString::number(n));
  d.K("tabulka1a");
  d.Z("tabulka1b");
  for (int n = 1; n <= 2; ++n)
    d.Stlpce(S("t1r") + QString::number(n));
  d.K("tabulka1b");
  const Currency nRozdiel6 = u.nPrijmy6 - u.nVydavky6;
  const QString sZisk6 = Kladny(nRozdiel6);
  const QString sStrata6 = Kladny(-nRozdiel6);
  const QString a6[] = {Suma(u.nPrijmy6), Suma(u.nVydavky6), sZisk6, sStrata6, {}, {}, sZisk6, sStrata6};
  for (int i = 0; i < 8; ++i)
    Cislo(d, 37 + i, a6[i]);
  if (v.bPoradie2014) {
    d.Rad("r", 45, 52);
    Paragraf7(d, u, 53);
    Paragraf8(d, v, u, 56);
    Straty(d, v, u);
    Cislo(d, 66, sZisk6);
    d.P("r67");
    Cislo(d, 68, sZisk6);
    d.Rad("r", 69, 72);
    Cislo(d, 73, Suma(u.nZiskC));
    Cislo(d, 74, Suma(u.nOdp));
    Cislo(d, 75, Suma(u.nOdp2));
    d.Prazdne({"r76", "r77"});
    Cislo(d, 78, Suma(u.nOdpSpolu));
    Cislo(d, 79, Suma(u.nZakDaO));
  } else {
    Straty(d, v, u);
    Cislo(d, 55, sZisk6);
    d.P("r56");
    Cislo(d, 57, sZisk6);
    d.Rad("r", 58, 65);
    Paragraf7(d, u, 66);
    Paragraf8(d, v, u, 69);
    Cislo(d, 72, Suma(u.nZiskC));
    Cislo(d, 73, Suma(u.nOdp));
    Cislo(d, 74, Suma(u.nOdp2));
    d.Prazdne({"r75", "r76"});
    Cislo(d, 77, Suma(u.nOdpSpolu));
    Cislo(d, 78, Suma(u.nZakDaO));
    d.P("r79");
  }
  DanOd80(d, v, u);
  TeloDo2017Koniec(d, v, u);
}

void TeloTretiaCast(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u) {
  const QString sDnes = u.dDnes.toString(S("dd.MM.yyyy"));
  if (v.bPodielDaneVSkupine)
    PodielDane(d);
  else
    PodielDaneStarsi(d, v);
  OsobitneZaznamy(d, v, true);
  d.P(v.sPocet, S(v.sPocetHodnota));
  d.P("datumVyhlasenia", sDnes);
  DanovyPreplatokBonus(d);
  if (v.bPril1b)
    Pril1b(d);
  if (v.bPril1c)
    Pril1c(d);
  PodielyNaZisku(d, v.sPodielyNaZisku);
  if (v.bPril3)
    Pril3(d);
  Poistenie(d, v, u);
}

// The forms 2018 and 2019 from r78 on: the tax as in 2017, the tax after the bonus
// twice, the advances five lines later and the share of tax as r142.
void TeloDan2018(TDokument& d, const TVerzia& v, const TREP_DPFOBUdaje& u) {
  Cislo(d, 78, Suma(u.nZakDaO));
  d.P("r79");
  DanOd80(d, v, u);
  const QString sPoBonuse = Kladny(u.nDan - u.nUlv);
  Cislo(d, 113, sPoBonuse);
  d.Rad("r", 114, 117);
  Cislo(d, 118, Suma(u.nPred));
  d.P("r119");
  Cislo(d, 120, Suma(u.nZraz));
  d.P("r121");
  Cislo(d, 122, Suma(u.nZal));
  d.Rad("r", 123, 124);
  Cislo(d, 125, u.bPreplatok ? QString() : Suma(u.nDoplati));
  Cislo(d, 126, u.bPreplatok ? Suma(u.nDoplati) : QString());
  d.Rad("r", 127, 138);
  Cislo(d, 139, S("0"));
  d.P("r140");
  d.P("neuplatnujem", S("1"));
  d.P("splnam3per", S("0"));
  d.P("r141");
  Prijimatel(d, v, 142);
  OsobitneZaznamy(d, v, v.sRekreacia != nullptr);
  d.P(v.sPocet, S(v.sPocetHodnota));
  d.P("datumVyhlasenia", u.dDnes.toString(S("dd.MM.yyyy")));
  DanovyPreplatokBonus(d);
  PodielyNaZisku(d, v.sPodielyNaZisku);
  Poistenie(d, v, u);
}

} // namespace

const TVerzia* TREP_DPFOBXml::Verzia(int nRok) {
  using TS = TStrata;
  // One row per tax year, newest first; each older row says only how its form
  // differs from the newest one's, as the tax authority published it.
  static const TVerzia aVerzie[] = {
      {.nRok = 2025, .bNerezidentSkupina = true, .eDeti = TDeti::DietaADalsie, .bR34a = true, .sUroky = "r35",
       .nUrokyPoloziek = 5, .sPredTabulkou = "@ r36 r36a r37 *r38", .bMikrodanovnik = true, .bOds1a2ZoSadzby = true,
       .nTabulka1a = 6, .nPrvy6 = 39,
       .aStraty = {TS{"r47", "2020", "r02 r03 r04"}, TS{"r48", "2021", "r02 r03 r04"}, TS{"r49", "2022", "r02 r03 r04"},
                   TS{"r50", "2023", "r02 r03 r04"}, TS{"r50a", "2024", "r02 r04"}, TS{"r51"}, TS{"r52"}, TS{"r53"},
                   TS{"r54", nullptr, nullptr, true}, TS{"r54a"}},
       .bR76 = false, .bDanVzdy = true, .bR116a = true, .bR117ab = false, .bR146a = true, .bPodielDaneVSkupine = true,
       .bR152Adresa = false, .sPocet = "r154", .sPocetHodnota = "6", .bPril1b = true, .bPril1c = true, .bPril3 = true,
       .sPodielyNaZisku = "pril2PodielyNaZisku"},
      {.nRok = 2024, .bNerezidentSkupina = true, .eDeti = TDeti::DietaADalsie, .bR34a = false, .sUroky = "r35",
       .nUrokyPoloziek = 5, .sPredTabulkou = "@ r36 r36a r37 *r38", .bMikrodanovnik = true, .bOds1a2ZoSadzby = false,
       .nTabulka1a = 6, .nPrvy6 = 39,
       .aStraty = {TS{"r47", "2020", "r02 r03 r04"}, TS{"r48", "2021", "r02 r03 r04"}, TS{"r49", "2022", "r02 r03 r04"},
                   TS{"r50", "2023", "r02 r04"}, TS{"r51"}, TS{"r52"}, TS{"r53"}, TS{"r54", nullptr, nullptr, true}},
       .bR76 = false, .bDanVzdy = false, .bR116a = true, .bR117ab = false, .bR146a = false, .bPodielDaneVSkupine = false,
       .bR152Adresa = false, .sPocet = "r153", .sPocetHodnota = "4", .bPril1b = true, .bPril1c = false, .bPril3 = false,
       .sPodielyNaZisku = "prilPodielyNaZisku"},
      {.nRok = 2023, .bNerezidentSkupina = false, .eDeti = TDeti::DietaADalsie, .bR34a = false, .sUroky = "r35",
       .nUrokyPoloziek = 4, .sPredTabulkou = "@ r36 r36a r37 *r38", .bMikrodanovnik = true, .bOds1a2ZoSadzby = false,
       .nTabulka1a = 5, .nPrvy6 = 39,
       .aStraty = {TS{"r47"}, TS{"r48"}, TS{"r49", "2020", "r02 r03 r04"}, TS{"r50", "2021", "r02 r03 r04"},
                   TS{"r51", "2022", "r02 r03"}, TS{"r52"}, TS{"r52a"}, TS{"r53", nullptr, nullptr, true}, TS{"r54"}},
       .bR76 = false, .bDanVzdy = false, .bR116a = true, .bR117ab = false, .bR146a = false, .bPodielDaneVSkupine = false,
       .bR152Adresa = false, .sPocet = "r153", .sPocetHodnota = "4", .bPril1b = true, .bPril1c = false, .bPril3 = false,
       .sPodielyNaZisku = "prilPodielyNaZisku"},
      {.nRok = 2022, .bNerezidentSkupina = false, .eDeti = TDeti::DalsieDeti, .bR34a = true, .sUroky = "r35",
       .nUrokyPoloziek = 3, .sPredTabulkou = "@ r36 r36a r37 *r38", .bMikrodanovnik = true, .bOds1a2ZoSadzby = false,
       .nTabulka1a = 5, .nPrvy6 = 39,
       .aStraty = {TS{"r47", "2018", "r02 r03 r04 r05"}, TS{"r48"}, TS{"r49"}, TS{"r50", "2020", "r02 r03 r04"},
                   TS{"r51", "2021", "r02 r05"}, TS{"r52"}, TS{"r53", nullptr, nullptr, true}, TS{"r54"}},
       .bR76 = false, .bDanVzdy = false, .bR116a = false, .bR117ab = true, .bR146a = false, .bPodielDaneVSkupine = false,
       .bR152Adresa = false, .sPocet = "r153", .sPocetHodnota = "4", .bPril1b = true, .bPril1c = false, .bPril3 = false,
       .sPodielyNaZisku = "prilPodielyNaZisku"},
      {.nRok = 2021, .bNerezidentSkupina = false, .eDeti = TDeti::DalsieDeti, .bR34a = false, .sUroky = "r35",
       .nUrokyPoloziek = 3, .sPredTabulkou = "@ r36 r36a r37 *r38", .bMikrodanovnik = true, .bOds1a2ZoSadzby = false,
       .nTabulka1a = 5, .nPrvy6 = 39,
       .aStraty = {TS{"r47", "2017", "r02 r03 r04 r05"}, TS{"r48", "2018", "r02 r03 r04 r05"}, TS{"r49"}, TS{"r50"},
                   TS{"r51"}, TS{"r52", "2020", "r02 r03"}, TS{"r53", nullptr, nullptr, true}, TS{"r54"}},
       .bR76 = false, .bDanVzdy = false, .bR116a = false, .bR117ab = false, .bR146a = false, .bPodielDaneVSkupine = false,
       .bR152Adresa = false, .sPocet = "r153", .sPocetHodnota = "3", .bPril1b = false, .bPril1c = false, .bPril3 = false,
       .sPodielyNaZisku = "prilPodielyNaZisku"},
      {.nRok = 2020, .bNerezidentSkupina = false, .eDeti = TDeti::Kupele, .bR34a = false, .sUroky = "r37",
       .nUrokyPoloziek = 3, .sPredTabulkou = "r36 @ r38 r38a r39 *r40", .bMikrodanovnik = false, .bOds1a2ZoSadzby = false,
       .nTabulka1a = 5, .nPrvy6 = 41,
       .aStraty = {TS{"r49", "2016", "r02 r03 r04 r05"}, TS{"r50", "2017", "r02 r03 r04 r05"},
                   TS{"r51", "2018", "r02 r03 r04 r05"}, TS{"r52", "2019", "r02 r03 r04 r05"},
                   TS{"r53", nullptr, nullptr, true}, TS{"r54"}},
       .bR76 = true, .bDanVzdy = false, .bR116a = false, .bR117ab = false, .bR146a = false, .bPodielDaneVSkupine = false,
       .bR152Adresa = true, .sPocet = "r153", .sPocetHodnota = "3", .bPril1b = false, .bPril1c = false, .bPril3 = false,
       .sPodielyNaZisku = "prilPodielyNaZisku"},
      // 2019 and 2018: the newer forms' lines up to r77 on the older frame; 2019 leaves
      // the loss years empty and asks about recreation.
      {.nRok = 2019, .bNerezidentSkupina = false, .eDeti = TDeti::Kupele, .bR34a = false, .sUroky = "r37",
       .nUrokyPoloziek = 3, .sPredTabulkou = "r36 @ r38 r38a r39 *r40", .bMikrodanovnik = false, .bOds1a2ZoSadzby = false,
       .nTabulka1a = 5, .nPrvy6 = 41,
       .aStraty = {TS{"r49", ""}, TS{"r50", ""}, TS{"r51", ""}, TS{"r52", ""}, TS{"r53", nullptr, nullptr, true},
                   TS{"r54"}},
       .bR76 = true, .bDanVzdy = false, .bR116a = false, .bR117ab = false, .bR146a = false, .bPodielDaneVSkupine = false,
       .bR152Adresa = false, .sPocet = "r143", .sPocetHodnota = "3", .bPril1b = false, .bPril1c = false, .bPril3 = false,
       .sPodielyNaZisku = "prilPodielyNaZisku", .nPosun = 11, .b2018 = true, .sNavyse = "  ", .sRekreacia = "    "},
      {.nRok = 2018, .bNerezidentSkupina = false, .eDeti = TDeti::Kupele, .bR34a = false, .sUroky = "r37",
       .nUrokyPoloziek = 3, .sPredTabulkou = "r36 @ r38 r38a r39 *r40", .bMikrodanovnik = false, .bOds1a2ZoSadzby = false,
       .nTabulka1a = 5, .nPrvy6 = 41,
       .aStraty = {TS{"r49", "2014"}, TS{"r50", "2015"}, TS{"r51", "2016"}, TS{"r52", "2017"},
                   TS{"r53", nullptr, nullptr, true}, TS{"r54"}},
       .bR76 = true, .bDanVzdy = false, .bR116a = false, .bR117ab = false, .bR146a = false, .bPodielDaneVSkupine = false,
       .bR152Adresa = false, .sPocet = "r143", .sPocetHodnota = "3", .bPril1b = false, .bPril1c = false, .bPril3 = false,
       .sPodielyNaZisku = "prilPodielyNaZisku", .nPosun = 11, .b2018 = true},
      // The forms up to 2017, each year's losses under the year alone.
      {.nRok = 2017, .aStraty = {TS{"r45", "2010"}, TS{"r46", "2011"}, TS{"r47", "2012"}, TS{"r48", "2013"},
                                 TS{"r49", "2014"}, TS{"r50", "2015"}, TS{"r51", "2016"}, TS{"r52"},
                                 TS{"r53", nullptr, nullptr, true}, TS{"r54"}},
       .sPocet = "r136", .sPocetHodnota = "3", .sPodielyNaZisku = "prilPodielyNaZisku", .bDo2017 = true,
       .nTabulka1 = 13, .bPocetMesiacov = false, .bPoistenie6 = true, .bPoradie2014 = false, .nTabulka3 = 17,
       .nPosun = 11, .bSid = false, .bSuhlasZasl = true, .bDruhPrimuPis = true, .bBankaLenIban = true,
       .nPoistenieSP = 11},
      {.nRok = 2016, .aStraty = {TS{"r45", "2010"}, TS{"r46", "2011"}, TS{"r47", "2012"}, TS{"r48", "2013"},
                                 TS{"r49", "2014"}, TS{"r50", "2015"}, TS{"r51"}, TS{"r52"},
                                 TS{"r53", nullptr, nullptr, true}, TS{"r54"}},
       .sPocet = "r136", .sPocetHodnota = "2", .sPodielyNaZisku = nullptr, .bDo2017 = true, .nTabulka1 = 13,
       .bPocetMesiacov = true, .bPoistenie6 = true, .bPoradie2014 = false, .nTabulka3 = 17, .nPosun = 11,
       .bSid = true, .bSuhlasZasl = true, .bDruhPrimuPis = false, .bBankaLenIban = false, .nPoistenieSP = 12},
      {.nRok = 2015, .aStraty = {TS{"r45", "2010"}, TS{"r46", "2011"}, TS{"r47", "2012"}, TS{"r48", "2013"},
                                 TS{"r49", "2014"}, TS{"r50"}, TS{"r51"}, TS{"r52"},
                                 TS{"r53", nullptr, nullptr, true}, TS{"r54"}},
       .sPocet = "r125", .sPocetHodnota = "2", .sPodielyNaZisku = nullptr, .bDo2017 = true, .nTabulka1 = 12,
       .bPocetMesiacov = true, .bPoistenie6 = true, .bPoradie2014 = false, .nTabulka3 = 15, .nPosun = 0,
       .bSid = true, .bSuhlasZasl = true, .bDruhPrimuPis = false, .bBankaLenIban = false, .nPoistenieSP = 12},
      {.nRok = 2014, .aStraty = {TS{"r59", "2009"}, TS{"r60", "2010"}, TS{"r61", "2011"}, TS{"r62", "2012"},
                                 TS{"r63", "2013"}, TS{"r64", nullptr, nullptr, true}, TS{"r65"}},
       .sPocet = "r123", .sPocetHodnota = "1", .sPodielyNaZisku = nullptr, .bDo2017 = true, .nTabulka1 = 12,
       .bPocetMesiacov = true, .bPoistenie6 = false, .bPoradie2014 = true, .nTabulka3 = 14, .nPosun = 0,
       .bSid = true, .bSuhlasZasl = false, .bDruhPrimuPis = false, .bBankaLenIban = false, .nPoistenieSP = 12},
  };
  for (const TVerzia& v : aVerzie)
    if (v.nRok == nRok)
      return &v;
  return nullptr;
}

QStringList TREP_DPFOBXml::Riadky(const TVerzia& v, const TREP_DPFOBUdaje& u) {
  TDokument d;
  // The forms up to 2019 set hlavicka and telo at the margin, the later ones indent them.
  const bool bStaryRamec = v.bDo2017 || v.b2018;
  d.x.Hlbka(bStaryRamec ? 0 : 1);
  Hlavicka(d, v, u);
  d.Z("telo");
  if (v.bDo2017) {
    TeloDo2017(d, v, u);
  } else {
    TeloPrvaCast(d, v, u);
    TeloZaklad(d, v, u);
    if (v.b2018) {
      TeloDan2018(d, v, u);
    } else {
      TeloDan(d, v, u);
      TeloTretiaCast(d, v, u);
    }
  }
  d.K("telo");
  QStringList a = d.x.Riadky();
  // Those forms also declare their encoding in small letters.
  if (bStaryRamec)
    a[0] = S(R"(<?xml version="1.0" encoding="utf-8"?>)");
  return a;
}
