#include "system/data/navigation/SYS_Folders.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"

namespace {
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }
} // namespace

int CreateZlozka(const QString& sNazov, const QString& sMaska, int nVzor, int nModul, int nTyp,
                 const QString& sJednoznacna, const QString& sNeponukat) {
  int nCislo = -1;
  const bool bOk = SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba pri vytvorení zložky %1 !").arg(sNazov), [&] {
    // Two workstations numbering at once: the second waits for the first's commit.
    Work().AdvisoryLock(TLockKind::UserFolders, 0);
    nCislo = Work()
                 .Value(QStringLiteral("SELECT coalesce(max(cislo_zlozky), 10000) FROM ksz.zlozky "
                                       "WHERE cislo_zlozky >= 10000"))
                 .toInt() +
             1;
    const QVariant trieda = Work().Value(QStringLiteral("SELECT trieda FROM ksz.zlozky WHERE cislo_zlozky = :vzor"),
                                         {{QStringLiteral("vzor"), nVzor}});
    Work().Exec(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, "
                               "jednoznacna_referencia) VALUES (:cislo, :nazov, :trieda, :maska, 'N', :neponukat, "
                               ":jednoznacna)"),
                {{QStringLiteral("cislo"), nCislo}, {QStringLiteral("nazov"), sNazov},
                 {QStringLiteral("trieda"), trieda}, {QStringLiteral("maska"), sMaska},
                 {QStringLiteral("neponukat"), sNeponukat}, {QStringLiteral("jednoznacna"), sJednoznacna}});
    Work().Exec(QStringLiteral("INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) "
                               "SELECT cislo_vztahu, :cislo FROM ksz.vztahy_zlozky WHERE cislo_zlozky = :vzor "
                               "ORDER BY cislo_vztahu"),
                {{QStringLiteral("cislo"), nCislo}, {QStringLiteral("vzor"), nVzor}});
    Work().Exec(QStringLiteral("INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (:modul, :typ, :zlozka)"),
                {{QStringLiteral("modul"), nModul}, {QStringLiteral("typ"), nTyp}, {QStringLiteral("zlozka"), nCislo}});
  });
  return bOk ? nCislo : -1;
}

bool UpdateZlozka(int nZlozka, const QString& sNazov, const QString& sMaska, const QString& sNeponukat) {
  return SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba pri úprave zložky %1 !").arg(sNazov), [&] {
    Work().Exec(QStringLiteral("UPDATE ksz.zlozky SET nazov = :nazov, maska = :maska, neponukat = :neponukat "
                               "WHERE cislo_zlozky = :cislo"),
                {{QStringLiteral("nazov"), sNazov}, {QStringLiteral("maska"), sMaska},
                 {QStringLiteral("neponukat"), sNeponukat}, {QStringLiteral("cislo"), nZlozka}});
  });
}

bool DeleteZlozka(int nZlozka) {
  return SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba pri vymazaní zložky č. %1 !").arg(nZlozka), [&] {
    // Lock the folder's records, then count them: none may be added meanwhile.
    const qint64 nPocet = Work()
                              .Value(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM ksz.subjekty "
                                                    "WHERE zlozka = :zlozka FOR UPDATE) r"),
                                     {{QStringLiteral("zlozka"), nZlozka}})
                              .toLongLong();
    if (nPocet > 0)
      throw EKolmar(QStringLiteral("Zložka \"%1\" už obsahuje záznamy, vymazanie nie je povolené !")
                        .arg(GetNazovZlozky(nZlozka)));
    const TSYS_Params p{{QStringLiteral("zlozka"), nZlozka}};
    Work().Exec(QStringLiteral("DELETE FROM ksz.zlozky WHERE cislo_zlozky = :zlozka"), p);
    Work().Exec(QStringLiteral("DELETE FROM ksz.oblubene WHERE cislo_zlozky = :zlozka"), p);
    Work().Exec(QStringLiteral("DELETE FROM ksz.strom WHERE zlozka = :zlozka"), p);
    Work().Exec(QStringLiteral("DELETE FROM ksz.vztahy_zlozky WHERE cislo_zlozky = :zlozka"), p);
  });
}

QString GetNazovZlozky(int nZlozka) {
  try {
    return Work()
        .Value(QStringLiteral("SELECT nazov FROM ksz.zlozky WHERE cislo_zlozky = :cislo"),
               {{QStringLiteral("cislo"), nZlozka}})
        .toString();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní názvu zložky č. %1!").arg(nZlozka), e.Text()));
    return {};
  }
}
