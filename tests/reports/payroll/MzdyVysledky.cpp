/*
 * Writes payroll results straight into the database, without running a pay calculation, so that
 * listings have known figures to show. Each result row first gets a register record from
 * TMzdyZamestnanci, whose number Vloz puts in front of the columns as cislo_subjektu. Vypocet
 * creates the employee together with his first month, while Mesiac, Zmluva and Ucet take the
 * number of an employee who already exists.
 */
#include "reports/payroll/MzdyVysledky.h"
#include "support/VlozRiadok.h"

#include "system/data/connection/SYS_Params.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMzdyVysledky::TMzdyVysledky(TClientSession& t, int nMesiac) : t(t), m(t, nMesiac) {
  // The firm's insurers are those the tests make, in place of the delivered ones.
  t.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = 918"));
}

// Trailing blanks of the stored code are ignored, and when several records share the code, the one
// with the lowest number is taken.
int TMzdyVysledky::Kod(int nZlozka, const QString& sRefer) const {
  return t.owner
      .Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :z AND rtrim(refer) = :r ORDER BY 1 LIMIT 1"),
             {{S("z"), nZlozka}, {S("r"), sRefer}})
      .toInt();
}

int TMzdyVysledky::Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov) {
  return t.owner
      .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
               "(:zlozka, 2026, :refer, :nazov, 0, 0) RETURNING cislo_subjektu"),
             {{S("zlozka"), nZlozka}, {S("refer"), sRefer}, {S("nazov"), sNazov}})
      .toInt();
}

// The columns come by value, so prepending the record number does not change the caller's list.
void TMzdyVysledky::Vloz(const QString& sTabulka, int nCislo, TStlpce aStlpce) {
  aStlpce.prepend({S("cislo_subjektu"), nCislo});
  VlozRiadok(t.owner, sTabulka, aStlpce);
}

int TMzdyVysledky::Vypocet(const QString& sRefer, int nMesiac, const TStlpce& aVypocet, const TStlpce& aUvazok) {
  const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(sRefer);
  t.owner.Exec(S("UPDATE ksz.subjekty SET nazov = :n WHERE cislo_subjektu = :p"),
               {{S("n"), S("Zamestnanec ") + sRefer}, {S("p"), z.nPracovnik}});
  TStlpce v{{S("mesiac"), nMesiac}, {S("pracovnik"), z.nPracovnik}, {S("zmluva"), 1},
            {S("sposob_vypl"), Kod(917, S("001"))}, {S("vypl_miesto"), Kod(919, S("001"))}};
  // A given column replaces the default of the same name and is appended only when there is none,
  // so no default is listed twice in the INSERT. Passing "vypl_miesto", for example, overrides pay
  // point "001" and leaves the other defaults alone.
  for (const auto& c : aVypocet) {
    bool bNasiel = false;
    for (auto& [sStlpec, h] : v)
      if (sStlpec == c.first) {
        h = c.second;
        bNasiel = true;
      }
    if (!bNasiel)
      v << c;
  }
  Vloz(S("mzd_vypocet"), m.Register(931, 2026, sRefer), v);
  // Unlike the pay columns above, aUvazok is appended without a comparison, so it should not name
  // any of these four columns again.
  TStlpce u{{S("mesiac"), nMesiac}, {S("pracovnik"), z.nPracovnik}, {S("zmluva"), 1}, {S("hlavna"), S("A")}};
  u << aUvazok;
  Vloz(S("mzd_uvazok"), m.Register(930, 2026, sRefer), u);
  return z.nPracovnik;
}

void TMzdyVysledky::Zmluva(int nPracovnik, int nMesiac, int nZmluva, const TStlpce& aUvazok) {
  TStlpce u{{S("mesiac"), nMesiac}, {S("pracovnik"), nPracovnik}, {S("zmluva"), nZmluva}, {S("hlavna"), S("N")}};
  u << aUvazok;
  Vloz(S("mzd_uvazok"), m.Register(930, 2026, QString::number(nPracovnik)), u);
}

void TMzdyVysledky::Ucet(int nPracovnik, const QString& sIban, const QString& sCislo, int nBanka) {
  const int nHlavicka = m.Register(929, 2026, QString::number(nPracovnik));
  t.owner.Exec(S("INSERT INTO ksz.mzd_ucty_hlavicka (cislo_subjektu, pracovnik) VALUES (:h, :p)"),
               {{S("h"), nHlavicka}, {S("p"), nPracovnik}});
  // A bank number of 0, the default, is stored as NULL.
  t.owner.Exec(S("INSERT INTO ksz.mzd_ucty_polozka (cislo_subjektu, riadok, kod, iban, cislo_uctu, kod_banky) "
                 "VALUES (:h, 1, 'M1', :iban, :cislo, :banka)"),
               {{S("h"), nHlavicka},
                {S("iban"), sIban},
                {S("cislo"), sCislo},
                {S("banka"), nBanka == 0 ? QVariant() : QVariant(nBanka)}});
}

int TMzdyVysledky::Poistovna(bool bZdravotna, const QString& sRefer) {
  const int n = Zaznam(bZdravotna ? 918 : 921, sRefer, S("Poisťovňa ") + sRefer);
  t.owner.Exec(bZdravotna ? S("INSERT INTO ksz.mzd_zp (cislo_subjektu) VALUES (:n)")
                          : S("INSERT INTO ksz.mzd_ddp (cislo_subjektu) VALUES (:n)"),
               {{S("n"), n}});
  return n;
}

// The month's pay row is written only for contract 1. For any other contract just the work load
// row is added, marked as not the main one, and aVypocet is not used.
void TMzdyVysledky::Mesiac(int nPracovnik, int nMesiac, const TStlpce& aVypocet, const TStlpce& aUvazok, int nZmluva) {
  const TStlpce a{{S("mesiac"), nMesiac}, {S("pracovnik"), nPracovnik}, {S("zmluva"), nZmluva}};
  if (nZmluva == 1)
    Vloz(S("mzd_vypocet"), m.Register(931, 2026, S("v")),
         TStlpce{{S("vypl_miesto"), Kod(919, S("001"))}} + a + aVypocet);
  Vloz(S("mzd_uvazok"), m.Register(930, 2026, S("u")),
       TStlpce{{S("hlavna"), nZmluva == 1 ? S("A") : S("N")}} + a + aUvazok);
}
