/*
 * Prepares employees with deduction and bank-account headers, plus the wage types a deduction
 * needs. The employee and the wage types are written by SQL, but the headers are saved through the
 * record class of their number, so the application's own save logic runs. Lookups and the pay flag
 * then go straight to the tables over the session's owner connection.
 */
#include "support/MzdyZrazky.h"

#include "system/data/records/SYS_Zaznam.h"
#include "support/ClientSession.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/connection/SYS_Result.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMzdyZrazky::TMzdyZrazky(TClientSession& t, int nMesiac) : t(t), zamestnanci(t, nMesiac) {}

int TMzdyZrazky::Zamestnanec(const QString& sRefer) {
  const int n = zamestnanci.Zamestnanec(sRefer).nPracovnik;
  // The payroll month is read back from the row that the constructor of zamestnanci wrote, so the
  // headers follow the database if a test has changed it since.
  const int nMesiac = t.owner.Value(S("SELECT mzdy_mesiac FROM ksz.lokal_param WHERE rok = 2026")).toInt();
  Hlavicka(933, n, nMesiac);
  Hlavicka(934, n, nMesiac);
  // Class 929 has no month, so none is passed.
  Hlavicka(929, n);
  return n;
}

int TMzdyZrazky::Hlavicka(int nTrieda, int nPracovnik, int nMesiac, int nRok) {
  const std::unique_ptr<TSYS_Zaznam> z = CreateTriedaZaznam(nTrieda);
  // A refused reset ends here with 0, the same answer as a refused save below.
  if (!z->FReset(nTrieda, QString::number(nRok)))
    return 0;
  z->Pole("pracovnik").SetAsInteger(nPracovnik);
  // Records of class 929 are given neither mesiac nor stale. Of the others, 934 gets stale "A" and
  // 933 gets "N".
  if (nTrieda != 929) {
    z->Pole("mesiac").SetAsInteger(nMesiac);
    z->Pole("stale").SetAsString(nTrieda == 934 ? S("A") : S("N"));
  }
  return z->FUpdate(true, QString::number(nRok)) ? z->nCislo_subjektu : 0;
}

int TMzdyZrazky::DruhMzdy(const QString& sRefer) const {
  return t.owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND rtrim(refer) = :r"),
                       {{S("r"), sRefer}})
      .toInt();
}

int TMzdyZrazky::BankovaZrazka(const QString& sOznac, const QString& sRefer) {
  // The type's code is its designation with a 9 in front: "X" is registered as "9X". It has to
  // exist before the wage type, which stores its number in typ_zraz.
  const int nTyp = zamestnanci.Register(928, 2026, S("9") + sOznac);
  t.owner.Exec(S("INSERT INTO ksz.mzd_typ_zrazky (cislo_subjektu, oznac, ochrana) VALUES (:t, :o, 'N')"),
               {{S("t"), nTyp}, {S("o"), sOznac}});
  const int nDm = zamestnanci.Register(908, 2026, sRefer);
  t.owner.Exec(S("INSERT INTO ksz.mzd_druh_mzdy (cislo_subjektu, typ_sadzba, perc, typ_zraz, typ, ochrana) "
                 "VALUES (:d, 'M', 0, :t, 'Z', 'N')"),
               {{S("d"), nDm}, {S("t"), nTyp}});
  return nDm;
}

int TMzdyZrazky::Najdi(int nTrieda, int nPracovnik, int nMesiac) const {
  // Headers of different classes share this table, and only the register row tells them apart,
  // hence the join on zlozka.
  return t.owner
      .Value(S("SELECT h.cislo_subjektu FROM ksz.mzd_zrazky_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
               "WHERE h.pracovnik = :p AND h.mesiac = :m AND s.zlozka = :z"),
             {{S("p"), nPracovnik}, {S("m"), nMesiac}, {S("z"), nTrieda}})
      .toInt();
}

QString TMzdyZrazky::MzVyp(int nPracovnik) const {
  return t.owner.Value(S("SELECT mz_vyp FROM ksz.mzd_zakladne_udaje WHERE cislo_subjektu = :p"), {{S("p"), nPracovnik}})
      .toString();
}

void TMzdyZrazky::NastavMzVyp(int nPracovnik, const QString& s) {
  t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = :s WHERE cislo_subjektu = :p"),
               {{S("s"), s}, {S("p"), nPracovnik}});
}
