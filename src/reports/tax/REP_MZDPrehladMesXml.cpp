#include "reports/tax/REP_MZDPrehladMesXml.h"

#include "reports/tax/REP_MZDPrehladMesUdaje.h"
#include "system/core/SYS_NumberRoutines.h"
#include "system/core/SYS_XmlRiadky.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString Priznak(bool b) { return b ? S("1") : S("0"); }

QString Datum(const QDate& d) { return d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString(); }

void Hlavicka(TSYS_XmlRiadky& x, const TREP_MZDPrehladMesUdaje& u) {
  x.Zaciatok(S("hlavicka")).Prvok(S("dic"), u.sDic);
  x.Zaciatok(S("druhPrehladu")).Prvok(S("riadny"), Priznak(!u.bOpravny)).Prvok(S("opravny"), Priznak(u.bOpravny));
  x.Koniec(S("druhPrehladu"));
  x.Zaciatok(S("zdanovacieObdobie")).Prvok(S("mesiac"), QString::number(u.nMesiac));
  x.Prvok(S("rok"), QString::number(u.nRok)).Koniec(S("zdanovacieObdobie"));
  x.Prvok(S("datumZisteniaOP"), u.bOpravny ? Datum(u.dOpravny) : QString());
  x.Zaciatok(S("fo")).Prvok(S("priezvisko"), u.sPriezvisko).Prvok(S("meno"), u.sMeno).Prvok(S("titul"), u.sTitul);
  x.Prvok(S("titulZa"), QString()).Koniec(S("fo"));
  x.Zaciatok(S("po")).Prvok(S("obchodneMeno"), u.sObchodne).Prvok(S("pravnaForma"), u.sForma).Koniec(S("po"));
  x.Zaciatok(S("sidlo")).Prvok(S("ulica"), u.sUlica).Prvok(S("cislo"), u.sCislo).Prvok(S("psc"), u.sPsc);
  x.Prvok(S("obec"), u.sObec).Prvok(S("stat"), S("SK")).Koniec(S("sidlo"));
  // The filer's elements stand three tabs in, all of them empty.
  x.Zaciatok(S("podava"));
  for (const char* s : {"priezvisko", "meno", "titul", "titulZa", "rodneCislo", "datumNarodenia", "dic", "obchodneMeno",
                        "pravnaForma", "ulica", "cislo", "psc", "obec", "stat"})
    x.Riadok(S("\t\t\t<%1></%1>").arg(QLatin1String(s)));
  x.Koniec(S("podava"));
  x.Prvok(S("tel"), u.sTelefon).Prvok(S("email"), u.sEmail).Koniec(S("hlavicka"));
}

void Cast1(TSYS_XmlRiadky& x, const TREP_MZDPrehladMesUdaje& u, const TREP_MZDPrehladMesXml::TVerzia& v) {
  const auto riadok = [&](int n) {
    x.Prvok(S("r%1").arg(n, 2, 10, QLatin1Char('0')), TREP_MZDPrehladMesXml::Suma(u.aRiadky.at(n)));
  };
  x.Zaciatok(S("cast1"));
  riadok(0);
  x.Zaciatok(S("r01")).Prvok(S("datum"), Datum(u.dDatum01));
  x.Prvok(S("suma"), TREP_MZDPrehladMesXml::Suma(u.aRiadky.at(1))).Koniec(S("r01"));
  if (v.bRiadok01a) {
    x.Zaciatok(S("r01a"));
    x.Prvok(S("mesiacRok"), u.nMesiac01a > 0 && u.nRok01a > 0 ? S("%1.%2").arg(u.nMesiac01a).arg(u.nRok01a) : QString());
    x.Prvok(S("suma"), TREP_MZDPrehladMesXml::Suma(u.nSuma01a)).Koniec(S("r01a"));
  }
  if (v.bRiadok01b)
    x.Prvok(S("r01b"), QString());
  for (int n = 2; n <= 8; ++n)
    riadok(n);
  if (v.bRiadok08b)
    x.Prvok(S("r08b"), Priznak(u.bPostup08b));
  x.Koniec(S("cast1"));
}

void Cast2a3(TSYS_XmlRiadky& x, const TREP_MZDPrehladMesUdaje& u) {
  x.Zaciatok(S("cast2"));
  for (int n = 9; n <= 14; ++n)
    x.Prvok(S("r") + QChar(u'A' + n - 9), TREP_MZDPrehladMesXml::Suma(u.aRiadky.at(n)));
  x.Koniec(S("cast2"));
  x.Zaciatok(S("cast3"));
  const auto poukazat = [&](const char* sPrvok, bool bZiadam, const Currency& nSuma) {
    x.Zaciatok(S(sPrvok)).Prvok(S("ziadam"), Priznak(bZiadam));
    x.Prvok(S("suma"), TREP_MZDPrehladMesXml::Suma(nSuma)).Koniec(S(sPrvok));
  };
  poukazat("poukazatBonus", u.bZiadostB, u.nBonus);
  poukazat("poukazatPremiu", u.bZiadostP, u.nPremium);
  poukazat("poukazatBonusNaUroky", u.bZiadostU, u.nUrok);
  x.Zaciatok(S("sposobPlatby")).Prvok(S("poukazka"), Priznak(u.bPoukazka)).Prvok(S("ucet"), Priznak(u.bUcet));
  x.Koniec(S("sposobPlatby")).Prvok(S("IBAN"), u.sIban).Koniec(S("cast3"));
}

} // namespace

const TREP_MZDPrehladMesXml::TVerzia TREP_MZDPrehladMesXml::v26{"prehlad26", "PREHLADv26", true, true, true};
const TREP_MZDPrehladMesXml::TVerzia TREP_MZDPrehladMesXml::v24{"prehlad24", "PREHLADv24", true, false, true};
const TREP_MZDPrehladMesXml::TVerzia TREP_MZDPrehladMesXml::v19{"prehlad19", "PREHLADv19", false, false, false};

QString TREP_MZDPrehladMesXml::Suma(const Currency& c) {
  const QString s = CurrToStrDot(c, 2);
  return s == QLatin1String("0.00") || s == QLatin1String("-0.00") ? QString() : s;
}

QStringList TREP_MZDPrehladMesXml::Riadky(const TREP_MZDPrehladMesUdaje& u, const TVerzia& v) {
  TSYS_XmlRiadky x(false, S("  "));
  x.Hlbka(1);
  Hlavicka(x, u);
  x.Zaciatok(S("telo"));
  Cast1(x, u, v);
  Cast2a3(x, u);
  x.Koniec(S("telo"));
  x.Zaciatok(S("vyhotovil")).Prvok(S("meno"), u.sVyhotovil).Prvok(S("tel"), u.sTelefon);
  x.Prvok(S("datumVyhotovenia"), Datum(u.dVyhotovenie)).Koniec(S("vyhotovil"));
  return x.Riadky();
}
