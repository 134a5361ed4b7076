#include "reports/tax/HlasenieKlient.h"

#include "system/data/connection/SYS_Params.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
QVariant Suma(const char* s) { return CurrVar(Currency(S(s))); }
} // namespace

THlasenieKlient::THlasenieKlient(int nRok, const char* sDenVyp) : k(nRok, 12, sDenVyp) {
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_konfig_prikaz (rok, iban) VALUES (:rok, 'SK8902000000001234567890') "
                   "ON CONFLICT (rok) DO UPDATE SET iban = excluded.iban"),
                 {{S("rok"), nRok}});
}

int THlasenieKlient::Register(int nZlozka, const QVariant& rok, const QString& sRefer) {
  return k.t.owner
      .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
               "(:zlozka, :rok, :refer, :refer, 0, 0) RETURNING cislo_subjektu"),
             {{S("zlozka"), nZlozka}, {S("rok"), rok}, {S("refer"), sRefer}})
      .toInt();
}

int THlasenieKlient::Zamestnanec(const char* sPriezvisko, const char* sMeno, const char* sRodneCislo,
                                 const char* sTin, const char* sKodStatu) {
  const int nStat = Register(901, QVariant(), S(sKodStatu));
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_stat (cislo_subjektu, kod) VALUES (:n, :kod)"),
                 {{S("n"), nStat}, {S("kod"), QString::fromLatin1(sKodStatu) == QLatin1String("703") ? S("SK") : S("CZ")}});
  const int n = Register(902, QVariant(), S(sPriezvisko));
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, meno, ulica, cislo, psc, obec, "
                   "stat, datum_nar, rodne_cislo, tin) VALUES (:n, :p, :m, 'Dlhá', '12', '82105', 'Bratislava', :stat, "
                   "'1980-05-14', :rc, :tin)"),
                 {{S("n"), n}, {S("p"), S(sPriezvisko)}, {S("m"), S(sMeno)}, {S("stat"), nStat},
                  {S("rc"), S(sRodneCislo)}, {S("tin"), S(sTin)}});
  return n;
}

void THlasenieKlient::Mzda(int nPracovnik, int nMesiac, const char* sBrutto, const char* sDan, const char* sBonus,
                           const char* sFondy, const char* sZdravotne, const char* sSocialne, int nDeti) {
  const Currency nStvrtina = Currency(S(sSocialne)) / 4;
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, brutto_d, dan, bondan, fondy_d, "
                   "fond_zdr, fond_nem, fond_sta, fond_inv, fond_nez, deti_bonus, brutto_zs) VALUES (:n, :mesiac, :p, "
                   ":brutto, :dan, :bonus, :fondy, :zdr, :s, :s, :s, :s, :deti, :brutto)"),
                 {{S("n"), Register(931, k.nRok, S("1"))}, {S("mesiac"), nMesiac}, {S("p"), nPracovnik},
                  {S("brutto"), Suma(sBrutto)}, {S("dan"), Suma(sDan)}, {S("bonus"), Suma(sBonus)},
                  {S("fondy"), Suma(sFondy)}, {S("zdr"), Suma(sZdravotne)}, {S("s"), CurrVar(nStvrtina)},
                  {S("deti"), nDeti}});
}

void THlasenieKlient::Zuctovanie(int nPracovnik, int nRokZapisu, bool bVykonane, const char* sBrutto,
                                 const char* sSuhrn, const char* sPrepl, const char* sUroky) {
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_rocne_zuctovanie (cislo_subjektu, pracovnik, brutto, suhrn, prepl, "
                   "bonus_uroky, datum_vykonania, uhrn_90, fondy_sp, fondy_zp, odpoc) VALUES (:n, :p, :brutto, "
                   ":suhrn, :prepl, :uroky, :datum, 'A', 940, 430, 5646.48)"),
                 {{S("n"), Register(927, nRokZapisu, S("1"))}, {S("p"), nPracovnik}, {S("brutto"), Suma(sBrutto)},
                  {S("suhrn"), Suma(sSuhrn)}, {S("prepl"), Suma(sPrepl)}, {S("uroky"), Suma(sUroky)},
                  {S("datum"), bVykonane ? QVariant(QDate(nRokZapisu, 2, 20)) : QVariant()}});
}

void THlasenieKlient::Dieta(int nPracovnik, int nRiadok, const char* sMeno, const QDate& dNar, const char* sRc,
                            char cPohlavie, const QList<std::pair<int, const char*>>& aMesiace, int nRokBonusu) {
  int nHlavicka = k.t.owner
                      .Value(S("SELECT cislo_subjektu FROM ksz.mzd_deti_hlavicka WHERE pracovnik = :p"),
                             {{S("p"), nPracovnik}})
                      .toInt();
  if (nHlavicka == 0) {
    nHlavicka = Register(904, QVariant(), S("1"));
    k.t.owner.Exec(S("INSERT INTO ksz.mzd_deti_hlavicka (cislo_subjektu, pracovnik) VALUES (:n, :p)"),
                   {{S("n"), nHlavicka}, {S("p"), nPracovnik}});
  }
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_deti_polozka (cislo_subjektu, riadok, meno, pohlavie, dat_nar, rc) VALUES "
                   "(:n, :r, :meno, :pohl, :nar, :rc)"),
                 {{S("n"), nHlavicka}, {S("r"), nRiadok}, {S("meno"), S(sMeno)},
                  {S("pohl"), QString(QLatin1Char(cPohlavie))}, {S("nar"), dNar}, {S("rc"), S(sRc)}});
  TSYS_Params p{{S("n"), Register(903, nRokBonusu ? nRokBonusu : k.nRok, S("1"))}, {S("p"), nPracovnik},
                {S("r"), nRiadok}};
  QStringList aStlpce, aHodnoty;
  for (const auto& [m, s] : aMesiace) {
    aStlpce << S("m%1").arg(m);
    aHodnoty << S(":m%1").arg(m);
    p.Set(S("m%1").arg(m), Suma(s));
  }
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_danovy_bonus (cislo_subjektu, pracovnik, riadok_deti%1) VALUES (:n, :p, :r%2)")
                     .arg(aStlpce.isEmpty() ? QString() : u',' + aStlpce.join(u','),
                          aHodnoty.isEmpty() ? QString() : u',' + aHodnoty.join(u',')),
                 p);
}

int THlasenieKlient::Druh(const char* sRefer, char cOznac) {
  const int n = Register(908, k.nRok, S(sRefer));
  if (cOznac) {
    const int nTyp = Register(908, QVariant(), S("typ"));
    k.t.owner.Exec(S("INSERT INTO ksz.mzd_typ_zrazky (cislo_subjektu, oznac) VALUES (:n, :o)"),
                   {{S("n"), nTyp}, {S("o"), QString(QLatin1Char(cOznac))}});
    k.t.owner.Exec(S("INSERT INTO ksz.mzd_druh_mzdy (cislo_subjektu, typ_zraz) VALUES (:n, :t)"),
                   {{S("n"), n}, {S("t"), nTyp}});
  }
  return n;
}

void THlasenieKlient::Zrazka(int nPracovnik, int nMesiac, int nDruh, const char* sSuma) {
  const int n = Register(933, k.nRok, S("1"));
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) "
                   "VALUES (:n, :p, :mesiac, 'N')"),
                 {{S("n"), n}, {S("p"), nPracovnik}, {S("mesiac"), nMesiac}});
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma) VALUES (:n, 1, :dm, :suma)"),
                 {{S("n"), n}, {S("dm"), nDruh}, {S("suma"), Suma(sSuma)}});
}

void THlasenieKlient::Zmluva(int nPracovnik, int nZmluva, const char* sKod, const char* sPrijem) {
  const int nDruh = Register(913, QVariant(), S(sKod));
  const int nHlavicka = Register(924, QVariant(), S("1"));
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik) VALUES (:n, :p)"),
                 {{S("n"), nHlavicka}, {S("p"), nPracovnik}});
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, druh_ppv) VALUES "
                   "(:n, 1, :z, :d)"),
                 {{S("n"), nHlavicka}, {S("z"), nZmluva}, {S("d"), nDruh}});
  const int nPrijem = Register(925, k.nRok, S("1"));
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) VALUES "
                   "(:n, :p, :z, 1)"),
                 {{S("n"), nPrijem}, {S("p"), nPracovnik}, {S("z"), nZmluva}});
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, suma) VALUES (:n, 1, :s)"),
                 {{S("n"), nPrijem}, {S("s"), Suma(sPrijem)}});
}

TREP_MZDHlasenieDanForm& THlasenieKlient::Otvor() {
  f.FormCreate();
  EXPECT_TRUE(f.FInit(0, 0)) << k.t.Messages().toStdString();
  f.cmbEDane->setCurrentIndex(1); // the Java launcher
  return f;
}
