#include "reports/tax/REP_MZDHlasenieDanXml.h"

#include "reports/tax/REP_MZDHlasenieDanUdaje.h"
#include "reports/tax/REP_MZDPrehladMesXml.h"
#include "system/core/SYS_NumberRoutines.h"
#include "system/core/SYS_XmlRiadky.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString Priznak(bool b) { return b ? S("1") : S("0"); }

QString Datum(const QDate& d) { return d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString(); }

QString Suma(const Currency& c) { return TREP_MZDPrehladMesXml::Suma(c); }

QString Pocet(int n) { return n == 0 ? QString() : QString::number(n); }

void Hlavicka(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u) {
  x.Zaciatok(S("hlavicka")).Prvok(S("dic"), u.sDic);
  x.Zaciatok(S("druhHlasenia")).Prvok(S("rh"), Priznak(u.nDruh == 0)).Prvok(S("oh"), Priznak(u.nDruh == 1));
  x.Prvok(S("dh"), Priznak(u.nDruh == 2)).Koniec(S("druhHlasenia"));
  x.Zaciatok(S("zdanovacieObdobie")).Prvok(S("rok"), QString::number(u.nRok));
  x.Prvok(S("datumDDP"), u.nDruh == 2 ? Datum(u.dDodatocne) : QString()).Koniec(S("zdanovacieObdobie"));
  x.Zaciatok(S("fo")).Prvok(S("priezvisko"), u.sPriezvisko).Prvok(S("meno"), u.sMeno).Prvok(S("titul"), u.sTitul);
  x.Prvok(S("titulZa"), QString()).Koniec(S("fo"));
  x.Zaciatok(S("po")).Prvok(S("obchodneMeno"), u.sObchodne).Prvok(S("pravnaForma"), u.sForma).Koniec(S("po"));
  x.Zaciatok(S("sidlo")).Prvok(S("ulica"), u.sUlica).Prvok(S("cislo"), u.sCislo).Prvok(S("psc"), u.sPsc);
  x.Prvok(S("obec"), u.sObec).Prvok(S("stat"), S("SK")).Koniec(S("sidlo"));
  x.Zaciatok(S("dedicZastupca"));
  for (const char* s : {"priezvisko", "meno", "titul", "titulZa", "rodneCislo", "datumNarodenia", "dic"})
    x.Prazdny(S(s), true);
  x.Zaciatok(S("obchodneMeno")).Prazdny(S("obchodneMeno"), true).Prazdny(S("pravnaForma"), true);
  x.Koniec(S("obchodneMeno"));
  for (const char* s : {"ulica", "cislo", "psc", "obec", "stat"})
    x.Prazdny(S(s), true);
  x.Koniec(S("dedicZastupca"));
  x.Prvok(S("tel"), u.sTelefon).Prvok(S("email"), u.sEmail);
  x.Prvok(S("datumZuctovania"), u.aCast5.isEmpty() ? QString() : Datum(u.dZuctovania));
  x.Zaciatok(S("osobitneZaznamy")).Prvok(S("uvadzam"), S("0")).Prazdny(S("zaznam"), true);
  x.Koniec(S("osobitneZaznamy"));
  x.Zaciatok(S("vypracoval")).Prvok(S("kto"), u.sVypracoval).Prvok(S("dna"), Datum(u.dVypracovania));
  x.Prvok(S("tel"), u.sTelefon).Koniec(S("vypracoval"));
  x.Prvok(S("pocetStranC4"), QString::number(TREP_MZDHlasenieDanXml::Strany(u.aCast4.size())));
  x.Prvok(S("pocetStranC5"), QString::number(TREP_MZDHlasenieDanXml::Strany(u.aCast5.size())));
  x.Prvok(S("pocetZamC4"), QString::number(u.aCast4.size()));
  x.Prvok(S("pocetZamC5"), QString::number(u.aCast5.size()));
  int nBonus = 0;
  Currency nSuma;
  for (const TREP_MZDHlasenieDanCast5& r : u.aCast5)
    if (r.R12_BONUS_UROKY > Currency()) {
      ++nBonus;
      nSuma += r.R12_BONUS_UROKY;
    }
  x.Prvok(S("pocetZamBonus33a"), QString::number(nBonus)).Prvok(S("suma33a"), CurrToStrDot(nSuma, 2));
  x.Prazdny(S("pocetZamRekreacia"), true).Prazdny(S("sumaRekreacia"), true);
  x.Prvok(S("datumVyhlasenia"), Datum(u.dVypracovania)).Koniec(S("hlavicka"));
}

void Casti1a3(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u) {
  const auto riadok = [&](const QString& sPrvok, int n) { x.Prvok(sPrvok, Suma(u.aRiadky.at(n))); };
  x.Zaciatok(S("cast1"));
  riadok(S("r00"), 0);
  riadok(S("r01"), 1);
  riadok(S("r01a"), 99);
  for (int n = 2; n <= 11; ++n)
    riadok(S("r%1").arg(n, 2, 10, QLatin1Char('0')), n);
  x.Koniec(S("cast1")).Zaciatok(S("cast2"));
  riadok(S("r12"), 12);
  riadok(S("r13"), 13);
  x.Koniec(S("cast2")).Zaciatok(S("cast3"));
  for (int n = 14; n <= 19; ++n)
    riadok(S("r") + QChar(u'A' + n - 14), n);
  x.Koniec(S("cast3"));
}

// The thirteen month boxes: box 00 for the whole year, else one per month.
void Mesiace(TSYS_XmlRiadky& x, bool bCely, const std::array<int, 12>& aMes) {
  x.Zaciatok(S("r4")).Prvok(S("box00"), Priznak(bCely));
  for (int m = 0; m < 12; ++m)
    x.Prvok(S("box%1").arg(m + 1, 2, 10, QLatin1Char('0')), Priznak(!bCely && aMes[m] == 1));
  x.Koniec(S("r4"));
}

void Deti(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u, int nPracovnik, int nHlbka) {
  if (nPracovnik == 0)
    return;
  x.Hlbka(0);
  for (const QString& s : u.aDeti.value(nPracovnik))
    x.Riadok(s);
  x.Hlbka(nHlbka);
}

void Stlpec4(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u, const TREP_MZDHlasenieDanCast4* r) {
  static const TREP_MZDHlasenieDanCast4 prazdny;
  const TREP_MZDHlasenieDanCast4& s = r ? *r : prazdny;
  const auto text = [&](const char* sPrvok, const QString& sHodnota) { x.Prvok(S(sPrvok), r ? sHodnota : QString()); };
  text("rodneCislo", s.TIN.isEmpty() ? s.RODNE_CISLO : QString());
  text("ic", s.TIN);
  text("priezvisko", s.PRIEZVISKO);
  text("meno", s.MENO);
  text("ulica", s.ULICA);
  text("cislo", s.CISLO);
  text("psc", s.PSC);
  text("obec", s.OBEC);
  text("stat", s.STAT);
  text("kodStatu", s.KOD_STATU);
  text("r3a", Suma(s.R3A));
  x.Prazdny(S("r3b"), true);
  Mesiace(x, r && s.MESIACE == QLatin1String("1-12"), s.MES);
  text("r5a", Suma(s.R5A));
  text("r5b", Suma(s.R5B));
  text("r6", Suma(s.R6));
  text("r7suma", Suma(s.R7SUMA));
  text("r7deti", Pocet(s.R7DETI));
  x.Prvok(S("r8ano"), QString::number(s.R8ANO));
  Deti(x, u, s.PRACOVNIK, 4);
}

void Stlpec5(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u, const TREP_MZDHlasenieDanCast5* r) {
  static const TREP_MZDHlasenieDanCast5 prazdny;
  const TREP_MZDHlasenieDanCast5& s = r ? *r : prazdny;
  const auto text = [&](const char* sPrvok, const QString& sHodnota) { x.Prvok(S(sPrvok), r ? sHodnota : QString()); };
  text("c5rodneCislo", s.TIN.isEmpty() ? s.RODNE_CISLO : QString());
  text("c5ic", s.TIN);
  // The empty row a part V page of no settlement starts with has no flag: written
  // empty, the schema (0 or 1) would refuse the whole file, so it says 0 as a
  // filler column does.
  x.Prvok(S("c5doplnUdaj"), r && !s.UHRN_90.isEmpty() ? s.UHRN_90 : S("0"));
  text("c5priezvisko", s.PRIEZVISKO);
  text("c5meno", s.MENO);
  text("c5ulica", s.ULICA);
  text("c5cislo", s.CISLO);
  text("c5psc", s.PSC);
  text("c5obec", s.OBEC);
  text("c5stat", s.STAT);
  text("c5kodStatu", s.KOD_STATU);
  text("c5r3a", Suma(s.R3A));
  text("c5r3b", Suma(s.R3C));
  x.Prazdny(S("c5r3c"), true);
  text("c5r4a", Suma(s.R4A));
  text("c5r4b", Suma(s.R4B));
  text("c5r5", Suma(s.R5));
  text("c5r6", Suma(s.R6));
  text("c5r7suma", Suma(s.R7SUMA));
  text("c5r7sumaDds", Suma(s.R9_DDS));
  text("c5r8suma", Suma(s.R9BONUS));
  text("c5r8deti", Pocet(s.R7DETI));
  text("c5r9", Suma(s.R12_BONUS_UROKY));
  text("c5r10", Suma(s.R10));
  Deti(x, u, s.PRACOVNIK, 4);
}

// The pages of a part: two columns a page; an empty part writes one page whose
// first column is an empty row of the part (a column without data but with the
// row's own values) and whose second a filler column.
template <class T, class F>
void Stranky(TSYS_XmlRiadky& x, const QList<T>& aRiadky, const char* sCast, const char* sStrana, const char* sAktualna,
            const char* sCelkovo, const char* sStlpec, F stlpec) {
  static const T prazdny;
  QList<const T*> a;
  for (const T& r : aRiadky)
    a << &r;
  if (a.isEmpty())
    a << &prazdny;
  const int nStran = TREP_MZDHlasenieDanXml::Strany(aRiadky.size());
  for (int nStrana = 1; nStrana <= nStran; ++nStrana) {
    x.Zaciatok(S(sCast)).Zaciatok(S(sStrana)).Prvok(S(sAktualna), QString::number(nStrana));
    x.Prvok(S(sCelkovo), QString::number(nStran)).Koniec(S(sStrana));
    for (int n = 1; n <= 2; ++n) {
      const qsizetype i = 2 * (nStrana - 1) + n - 1;
      x.Zaciatok(S(sStlpec) + QString::number(n));
      stlpec(i < a.size() ? a[i] : nullptr);
      x.Koniec(S(sStlpec) + QString::number(n));
    }
    x.Koniec(S(sCast));
  }
}

} // namespace

const TREP_MZDHlasenieDanXml::TVerzia TREP_MZDHlasenieDanXml::v23{"HLASENIEv23"};

int TREP_MZDHlasenieDanXml::Strany(qsizetype n) { return std::max<int>(1, int((n + 1) / 2)); }

QStringList TREP_MZDHlasenieDanXml::Riadky(const TREP_MZDHlasenieDanUdaje& u, const TVerzia&) {
  TSYS_XmlRiadky x(false, S("  "), S("dokument"), QString());
  x.Hlbka(1);
  Hlavicka(x, u);
  x.Zaciatok(S("telo"));
  Casti1a3(x, u);
  Stranky(x, u.aCast4, "cast4", "strana", "aktualna", "celkovo", "stlpec",
         [&](const TREP_MZDHlasenieDanCast4* r) { Stlpec4(x, u, r); });
  Stranky(x, u.aCast5, "cast5", "c5strana", "c5aktualna", "c5celkovo", "c5stlpec",
         [&](const TREP_MZDHlasenieDanCast5* r) { Stlpec5(x, u, r); });
  const bool bPreplatok = !Suma(u.aRiadky.at(10)).isEmpty();
  x.Zaciatok(S("ziadostVrateniePreplatku")).Prvok(S("ziadam"), Priznak(bPreplatok)).Prvok(S("poukazka"), S("0"));
  x.Prvok(S("ucet"), Priznak(bPreplatok)).Prvok(S("iban"), bPreplatok ? u.sIban : QString());
  x.Prvok(S("datum"), bPreplatok ? Datum(u.dVypracovania) : QString()).Koniec(S("ziadostVrateniePreplatku"));
  x.Koniec(S("telo"));
  return x.Riadky();
}
