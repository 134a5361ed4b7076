/*
 * Builds the client firm on which the health report tests run and writes payroll rows straight
 * into its tables. The constructor switches the global year and database name, then creates the
 * configuration, the firm and insurer 25; the destructor puts the globals back. Nastav updates the
 * one row a table has for the year, while Vloz inserts a new row under a number it first takes
 * from the register. Payslips, contract rows and incomes pass through Spoj, which lays the
 * caller's columns over the defaults.
 */
#include "ZdravKlient.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Params.h"

#include <QStringList>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }

// The columns of a, those of aNad replacing or added.
TZdravKlient::TStlpce Spoj(TZdravKlient::TStlpce a, const TZdravKlient::TStlpce& aNad) {
  for (const auto& [sStlpec, v] : aNad) {
    bool bNasiel = false;
    for (auto& p : a)
      if (p.first == sStlpec) {
        p.second = v;
        bNasiel = true;
      }
    // A column new to the list is appended once, and a repeat of it in aNad then overwrites that
    // entry. This matters for Vloz, as PostgreSQL refuses an INSERT that names a column twice.
    if (!bNasiel)
      a.append({sStlpec, v});
  }
  return a;
}
} // namespace

// The old year and database name are saved after the session s has been constructed, because
// members are initialised in the order of their declaration.
TZdravKlient::TZdravKlient(int nRok, int nMzdyMesiac)
    : m(s, nMzdyMesiac), nRok(nRok), sOldRok(SYS_Global->sRok), sOldDatabaza(SYS_Global->sDatabaza) {
  SYS_Global->sRok = QString::number(nRok);
  SYS_Global->sDatabaza = S("vzor_2026");
  // The firm's insurers are those the tests register, in place of the delivered ones.
  s.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = 918"));
  s.owner.Exec(S("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (:rok, :mesiac) "
                 "ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac"),
               {{S("rok"), nRok}, {S("mesiac"), QString::number(nMzdyMesiac)}});
  // The bank is found by its code because the configuration stores its record number.
  const QVariant vBanka = s.owner.Value(S("SELECT min(cislo_subjektu) FROM ksz.subjekty WHERE refer = '1100'"));
  Konfiguracia({{S("denvyp"), S("15")}, {S("denvys"), S("20")}, {S("zdrav_zl1"), 10}, {S("zdrav_zc1"), 5},
                {S("zdrav_zl2"), 5}, {S("zdrav_zc2"), CurrVar(Currency(QStringView(u"2.5")))},
                {S("banka"), vBanka}, {S("ucet"), S("7-123")}, {S("iban"), S("SK3111000000000000000123")},
                {S("fax"), S("0255555555")}, {S("pravna_forma"), S(" 112 ")}});
  // The IČO is stored with a leading blank, while the batches are expected to carry 36123456, so
  // the tests also cover its trimming.
  Firma({{S("firma_nazov"), S("Alfa s.r.o.")}, {S("ico"), S(" 36123456")}, {S("dic"), S("2020123456")},
         {S("telefon"), S("+421212345678")}, {S("email"), S("alfa@vzor.sk")}});
  // Has to follow the DELETE above, which would remove this insurer too. Its number becomes the
  // default insurer of Vypocet.
  nVszp = Poistovna(S("25"), S("00"), S("2512345678"));
}

TZdravKlient::~TZdravKlient() {
  SYS_Global->sRok = sOldRok;
  SYS_Global->sDatabaza = sOldDatabaza;
}

void TZdravKlient::Nastav(const char* sTabulka, const TStlpce& aStlpce) {
  // Makes sure the year's row exists, so the UPDATE below has something to change. An existing row
  // is left alone, and columns not named in aStlpce keep their values.
  s.owner.Exec(S("INSERT INTO ksz.%1 (rok) VALUES (:rok) ON CONFLICT DO NOTHING").arg(QLatin1String(sTabulka)),
               {{S("rok"), nRok}});
  QStringList aNastav;
  TSYS_Params p;
  p.Set(S("rok"), nRok);
  // Builds the assignments and binds the values under the same names, such as "ico = :ico, dic =
  // :dic". The list needs at least one column, or the SET clause would be empty.
  for (const auto& [sStlpec, v] : aStlpce) {
    aNastav << sStlpec + S(" = :") + sStlpec;
    p.Set(sStlpec, v);
  }
  s.owner.Exec(S("UPDATE ksz.%1 SET ").arg(QLatin1String(sTabulka)) + aNastav.join(S(", ")) + S(" WHERE rok = :rok"),
               p);
}

void TZdravKlient::Konfiguracia(const TStlpce& aStlpce) { Nastav("mzd_konfig_modul", aStlpce); }

void TZdravKlient::Firma(const TStlpce& aStlpce) { Nastav("firma", aStlpce); }

int TZdravKlient::Poistovna(const QString& sKod, const QString& sPobocka, const QString& sPlatitel) {
  const int n = m.Register(918, nRok, sKod);
  s.owner.Exec(S("UPDATE ksz.subjekty SET nazov = :nazov WHERE cislo_subjektu = :n"),
               {{S("nazov"), S("Poisťovňa ") + sKod}, {S("n"), n}});
  s.owner.Exec(S("INSERT INTO ksz.mzd_zp (cislo_subjektu, pobocka, platitel, ico) VALUES (:n, :pobocka, :platitel, "
                 "'35937874')"),
               {{S("n"), n}, {S("pobocka"), sPobocka}, {S("platitel"), sPlatitel}});
  return n;
}

TZdravKlient::TZamestnanec TZdravKlient::Zamestnanec(const QString& sNazov, const QString& sRc, const QString& sRcZp) {
  // The code comes from the number of employees already stored, padded to four digits: with none
  // it is Z0001, with nine Z0010.
  const TZamestnanec z = m.Zamestnanec(S("Z%1").arg(s.owner.Value(S("SELECT count(*) FROM ksz.mzd_zakladne_udaje")).toInt() + 1, 4, 10, QLatin1Char('0')), sRc);
  s.owner.Exec(S("UPDATE ksz.subjekty SET nazov = :nazov WHERE cislo_subjektu = :p"),
               {{S("nazov"), sNazov}, {S("p"), z.nPracovnik}});
  // A null sRcZp is written as SQL NULL, so an employee without an insurer's number differs from
  // one with an empty text.
  s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rc_zp = :rc WHERE cislo_subjektu = :p"),
               {{S("rc"), sRcZp.isNull() ? QVariant() : sRcZp}, {S("p"), z.nPracovnik}});
  return z;
}

int TZdravKlient::Vloz(const QString& sTabulka, int nZlozka, const TStlpce& aStlpce) {
  QStringList aMena{S("cislo_subjektu")}, aHodnoty{S(":cislo_subjektu")};
  TSYS_Params p;
  // The register row comes first, since its number is the key of the new row and the value
  // returned to the caller.
  const int n = m.Register(nZlozka, nRok, sTabulka);
  p.Set(S("cislo_subjektu"), n);
  for (const auto& [sStlpec, v] : aStlpce) {
    aMena << sStlpec;
    aHodnoty << S(":") + sStlpec;
    p.Set(sStlpec, v);
  }
  s.owner.Exec(S("INSERT INTO ksz.%1 (%2) VALUES (%3)").arg(sTabulka, aMena.join(S(", ")), aHodnoty.join(S(", "))), p);
  return n;
}

TZdravKlient::TStlpce TZdravKlient::Platitel() {
  return {{S("zakfond_zdr_u"), 1000}, {S("zakfond_zdr"), 1000}, {S("fond_zdr"), 50}, {S("fond_zdr_pod"), 100},
          {S("fond_zdr_bez_dopoctu"), 50}, {S("d_kal_zp"), 30}, {S("d_kal_zp_priloha"), 30}};
}

void TZdravKlient::Vypocet(const TZamestnanec& z, int nMesiac, const TStlpce& aStlpce, int nZp) {
  // An nZp of 0 means insurer 25. The caller's columns come last and win, so {invalidita, 1}
  // replaces the 0 given here.
  Vloz(S("mzd_vypocet"), 931,
       Spoj({{S("mesiac"), nMesiac}, {S("pracovnik"), z.nPracovnik}, {S("zmluva"), 1},
             {S("zdr_poist"), nZp ? nZp : nVszp}, {S("invalidita"), 0}},
            aStlpce));
}

void TZdravKlient::Uvazok(const TZamestnanec& z, int nMesiac, const QString& sDruh, const TStlpce& aStlpce) {
  Vloz(S("mzd_uvazok"), 930,
       Spoj({{S("mesiac"), nMesiac}, {S("pracovnik"), z.nPracovnik}, {S("zmluva"), 1}, {S("hlavna"), S("A")},
             {S("typ_zmluvy"), S("P")}, {S("rozsahsp"), S("1111111")}, {S("dlho_nezam"), S("N")},
             {S("druh_ppv"), m.Druh(sDruh)}, {S("zakfond_zdr_u"), 1000}, {S("zakfond_zdr"), 1000}},
            aStlpce));
}

void TZdravKlient::Absencia(const TZamestnanec& z, int nMesiac, const QList<int>& aTypy) {
  const int n = Vloz(S("mzd_dnp_hlavicka"), 909, {{S("mesiac"), nMesiac}, {S("pracovnik"), z.nPracovnik}});
  int nRiadok = 0;
  for (const int nTyp : aTypy)
    s.owner.Exec(S("INSERT INTO ksz.mzd_dnp_polozka (cislo_subjektu, riadok, typ) VALUES (:n, :r, :t)"),
                 {{S("n"), n}, {S("r"), ++nRiadok}, {S("t"), nTyp}});
}

void TZdravKlient::Prijem(const TZamestnanec& z, int nMesiac, bool bRiadok, const TStlpce& aStlpce) {
  const int n = Vloz(S("mzd_prijem_hlavicka"), 925,
                     Spoj({{S("mesiac"), nMesiac}, {S("pracovnik"), z.nPracovnik}, {S("zmluva"), 1}}, aStlpce));
  if (bRiadok)
    s.owner.Exec(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok) VALUES (:n, 1)"), {{S("n"), n}});
}
