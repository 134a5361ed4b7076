// The database side of the session object: stored parameters of the client
// database, the company data of the year and the VAT rates.
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ParametreSedenia.h"
#include "system/data/connection/SYS_Precitane.h"
#include "system/data/connection/SYS_SqlText.h"

#include <cstdlib>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

QString Year(const QString& sYear) { return sYear.isEmpty() ? SYS_Global->sRok : sYear; }

// The failure text of an accessor: its message with the parameter's name, then the cause.
void Fail(const char* sMessage, const QString& sName, const EKolmar& e) {
  SYS_Error->SetFail(FailText(QString::fromUtf8(sMessage).arg(sName), e.Text()));
}

// The lock of year nRok's row of ksz.uzavierky or ksz.lokal_param for a function that
// changes it.
TSYS_Connection::TRead ZamokRoka(const char* sTabulka, int nRok) {
  return {QStringLiteral("SELECT rok FROM ksz.%1 WHERE rok = :rok FOR UPDATE").arg(QLatin1String(sTabulka)),
          {{QStringLiteral("rok"), nRok}}, {}, {}};
}

TSYS_Connection::TRead UzavierkaRoka(int nRok) { return TSYS_ParametreSedenia::UzavierkaRoka(nRok); }

// The rows of all rows of a parameter table whose column sStlpec is sHodnota, as
// "WHERE sStlpec = :value" reads them.
TSYS_Result RiadkyPodla(const TSYS_Result& vsetky, const char* sStlpec, const QString& sHodnota) {
  const int nStlpec = vsetky.Column(QLatin1String(sStlpec));
  QList<int> a;
  for (int i = 0; i < vsetky.RowCount(); ++i)
    if (!vsetky.IsNull(i, nStlpec) && vsetky.AsString(i, nStlpec) == sHodnota)
      a << i;
  return vsetky.Riadky(a);
}

// The row of year nRok of all rows of ksz.lokal_param as LokalParamRoka reads it: the
// year itself, else the nearest lower year, else the nearest higher one.
TSYS_Result NajblizsiRok(const TSYS_Result& vsetky, int nRok) {
  const int nStlpec = vsetky.Column(QStringLiteral("rok"));
  int nNajblizsi = -1;
  qint64 nNajblizsiRok = 0;
  // Lower years (or the year) before higher ones, each side by its distance.
  const auto blizsi = [nRok](qint64 a, qint64 b) {
    return (a > nRok) != (b > nRok) ? b > nRok : std::abs(a - nRok) < std::abs(b - nRok);
  };
  for (int i = 0; i < vsetky.RowCount(); ++i) {
    if (vsetky.IsNull(i, nStlpec))
      continue;
    const qint64 n = vsetky.AsInteger(i, nStlpec);
    if (nNajblizsi < 0 || blizsi(n, nNajblizsiRok)) {
      nNajblizsi = i;
      nNajblizsiRok = n;
    }
  }
  return vsetky.Riadky(nNajblizsi < 0 ? QList<int>() : QList<int>{nNajblizsi});
}

} // namespace

namespace {

// Global parameter sVariable's value, read by fCitaj (TSYS_ParametreSedenia::Citaj or
// CitajBezZamku); empty where it is missing or its read failed (reported).
QString GlobalnaPremenna(const QString& sVariable, decltype(&TSYS_ParametreSedenia::Citaj) fCitaj) {
  try {
    const TSYS_Result r =
        fCitaj(QStringLiteral("global:") + sVariable, "global_param", TSYS_ParametreSedenia::GlobalnyParameter(sVariable),
               [&](const TSYS_Result& vsetky) { return RiadkyPodla(vsetky, "param_name", sVariable); });
    return r.RowCount() > 0 ? r.AsString(0, r.Column(QStringLiteral("param_value"))).trimmed() : QString();
  } catch (const EKolmar& e) {
    Fail("Chyba pri načítaní globálnej premennej \"%1\" !", sVariable, e);
    return {};
  }
}

} // namespace

QString TSYS_Global::GetGlobalVar(const QString& sVariable) const {
  return GlobalnaPremenna(sVariable, &TSYS_ParametreSedenia::Citaj);
}

QString TSYS_Global::GetGlobalVarBezZamku(const QString& sVariable) const {
  return GlobalnaPremenna(sVariable, &TSYS_ParametreSedenia::CitajBezZamku);
}

void TSYS_Global::SetGlobalVar(const QString& sVariable, const QString& sValue) const {
  try {
    Work().Exec(QStringLiteral("UPDATE ksz.global_param SET param_value = :value WHERE param_name = :name"),
                {{QStringLiteral("value"), sValue}, {QStringLiteral("name"), sVariable}});
  } catch (const EKolmar& e) {
    Fail("Chyba pri nastavení globálnej premennej \"%1\" !", sVariable, e);
  }
}

void TSYS_Global::InsertGlobalVar(const QString& sVariable, const QString& sValue) const {
  try {
    Work().Exec(QStringLiteral("INSERT INTO ksz.global_param (param_value, param_name) VALUES (:value, :name)"),
                {{QStringLiteral("value"), sValue}, {QStringLiteral("name"), sVariable}});
  } catch (const EKolmar& e) {
    Fail("Chyba pri pridaní globálnej premennej \"%1\" !", sVariable, e);
  }
}

void TSYS_Global::DeleteGlobalVar(const QString& sVariable) const {
  try {
    Work().Exec(QStringLiteral("DELETE FROM ksz.global_param WHERE param_name = :name"),
                {{QStringLiteral("name"), sVariable}});
  } catch (const EKolmar& e) {
    Fail("Chyba pri vymazaní globálnej premennej \"%1\" !", sVariable, e);
  }
}

// A year without a row of its own reads the nearest lower year that has one, else
// the nearest higher one. The whole row is read, so that the other parameters a save
// asks for in the same transaction come without another trip.
QString TSYS_Global::GetLokalVar(const QString& sVariable, const QString& sYear) const {
  try {
    const QString sStlpec = CheckedIdentifier(sVariable.toLower());
    const int nRok = Year(sYear).toInt();
    const TSYS_Result r = TSYS_ParametreSedenia::Citaj(
        QStringLiteral("lokal:%1").arg(nRok), "lokal_param", TSYS_ParametreSedenia::ParametreRoka(nRok),
        [nRok](const TSYS_Result& vsetky) { return NajblizsiRok(vsetky, nRok); });
    const int nStlpec = r.Column(sStlpec);
    if (nStlpec < 0)
      throw EKolmar(QStringLiteral("column \"%1\" does not exist").arg(sStlpec));
    return r.RowCount() > 0 ? r.AsString(0, nStlpec).trimmed() : QString();
  } catch (const EKolmar& e) {
    Fail("Chyba pri načítaní lokálnej premennej \"%1\" !", sVariable, e);
    return {};
  }
}

QString TSYS_Global::LokalParamRoka(const QString& sRok) {
  return QStringLiteral("SELECT * FROM ksz.lokal_param WHERE rok IS NOT NULL ORDER BY rok > %1, abs(rok - %1) LIMIT 1")
             .arg(sRok) +
         ZamokCitania();
}

void TSYS_Global::PrecitanyLokalParam(int nRok, const TSYS_Result& r) const {
  Precitane(QStringLiteral("lokal:%1").arg(nRok), "lokal_param", [&r] { return r; });
}

void TSYS_Global::SetLokalVar(const QString& sVariable, const QString& sValue, const QString& sYear) const {
  try {
    Work().Exec(QStringLiteral("UPDATE ksz.lokal_param SET %1 = :value WHERE rok = :rok")
                    .arg(CheckedIdentifier(sVariable.toLower())),
                {{QStringLiteral("value"), sValue}, {QStringLiteral("rok"), Year(sYear).toInt()}});
  } catch (const EKolmar& e) {
    Fail("Chyba pri nastavení lokálnej premennej \"%1\" !", sVariable, e);
  }
}

// A year without a row reads as closed.
QString TSYS_Global::GetUzavVar(const QString& sVariable, int nYear) const {
  static const QList<std::pair<QString, QString>> aDefaults = {
      {QStringLiteral("UZAVRETY"), QStringLiteral("A")}, {QStringLiteral("FAKTURY"), QStringLiteral("N")},
      {QStringLiteral("KROK"), QStringLiteral("99")},    {QStringLiteral("MAJETOK"), QStringLiteral("A")},
      {QStringLiteral("SKLAD"), QStringLiteral("3")},    {QStringLiteral("MZDY"), QStringLiteral("A")}};
  try {
    const QString sStlpec = CheckedIdentifier(sVariable.toLower());
    const int nRok = nYear ? nYear : sRok.toInt();
    const TSYS_Result r = TSYS_ParametreSedenia::Citaj(
        QStringLiteral("uzav:%1").arg(nRok), "uzavierky", UzavierkaRoka(nRok),
        [nRok](const TSYS_Result& vsetky) { return RiadkyPodla(vsetky, "rok", QString::number(nRok)); });
    const int nStlpec = r.Column(sStlpec);
    if (nStlpec < 0)
      throw EKolmar(QStringLiteral("column \"%1\" does not exist").arg(sStlpec));
    if (r.RowCount() > 0)
      return r.AsString(0, nStlpec).trimmed();
    for (const auto& [name, value] : aDefaults)
      if (name == sVariable.toUpper())
        return value;
    return {};
  } catch (const EKolmar& e) {
    Fail("Chyba pri načítaní premennej uzávierky \"%1\" !", sVariable, e);
    return {};
  }
}

void TSYS_Global::SetUzavVar(const QString& sVariable, const QString& sValue, const QString& sYear) const {
  try {
    Work().Exec(QStringLiteral("UPDATE ksz.uzavierky SET %1 = :value WHERE rok = :rok")
                    .arg(CheckedIdentifier(sVariable.toLower())),
                {{QStringLiteral("value"), sValue}, {QStringLiteral("rok"), Year(sYear).toInt()}});
  } catch (const EKolmar& e) {
    Fail("Chyba pri nastavení premennej uzávierky \"%1\" !", sVariable, e);
  }
}

bool TSYS_Global::LockUzavierky(const QString& sYear) const {
  try {
    const TSYS_Connection::TRead z = ZamokRoka("uzavierky", Year(sYear).toInt());
    Work().Exec(z);
    return true;
  } catch (const EKolmar& e) {
    Fail("Chyba pri načítaní premennej uzávierky \"%1\" !", QStringLiteral("UZAVRETY"), e);
    return false;
  }
}

bool TSYS_Global::LockLokalParam(const QString& sYear) const {
  try {
    const TSYS_Connection::TRead z = ZamokRoka("lokal_param", Year(sYear).toInt());
    Work().Exec(z);
    return true;
  } catch (const EKolmar& e) {
    Fail("Chyba pri načítaní lokálnej premennej \"%1\" !", QStringLiteral("rok"), e);
    return false;
  }
}

QString TSYS_Global::GetHlavnaMena() const {
  const QString s = GetGlobalVar(sgHlavnaMena);
  return s.isEmpty() ? AppType() : s;
}

int TSYS_Global::GetHlavnaMenaID() const { return CisloMeny(GetHlavnaMena()); }

int TSYS_Global::CisloMeny(const QString& sMena) const {
  try {
    return Work()
        // The code is looked up per currency: the register has no index of bare codes,
        // and a join may scan all of it for the few currencies.
        .Value(QStringLiteral("SELECT m.cislo_subjektu FROM ksz.cudzie_meny m "
                              "WHERE (SELECT s.refer FROM ksz.subjekty s WHERE s.cislo_subjektu = m.cislo_subjektu) = :mena "
                              "ORDER BY m.cislo_subjektu LIMIT 1"),
               {{QStringLiteral("mena"), sMena}})
        .toInt();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní čísla hlavnej meny !"), e.Text()));
    return 0;
  }
}

QString TSYS_Global::GetFirma() const {
  try {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT firma_nazov, ulica, cislo, psc, obec FROM ksz.firma WHERE rok = :rok"),
        {{QStringLiteral("rok"), sRok.toInt()}});
    if (r.RowCount() == 0)
      return {};
    return r.AsString(0, 0) + QStringLiteral(", ") + r.AsString(0, 1) + QLatin1Char(' ') + r.AsString(0, 2) +
           QStringLiteral(", ") + r.AsString(0, 3) + QLatin1Char(' ') + r.AsString(0, 4);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní firemných údajov !"), e.Text()));
    return {};
  }
}

QString TSYS_Global::GetUdajFirmy(const QString& spUdaj) const {
  try {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT %1 FROM ksz.firma WHERE rok = :rok").arg(CheckedIdentifier(spUdaj.toLower())),
        {{QStringLiteral("rok"), sRok.toInt()}});
    return r.RowCount() > 0 ? r.AsString(0, 0) : QString();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní firemných údajov !"), e.Text()));
    return {};
  }
}

bool TSYS_Global::JeFirmaFO() const {
  try {
    return Work()
               .Value(QStringLiteral("SELECT typ_organizacie FROM ksz.firma WHERE rok = :rok"),
                      {{QStringLiteral("rok"), sRok.toInt()}})
               .toString()
               .trimmed() == QLatin1String("FO");
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní typu organizácie !"), e.Text()));
    return false;
  }
}

bool TSYS_Global::LockRok(const QString& sYear, const QList<int>& aUzavierky) const {
  const int nRok = Year(sYear).toInt();
  // In the order LockUzavierky and LockLokalParam take them.
  QList<TSYS_Connection::TRead> aZamky{ZamokRoka("uzavierky", nRok), ZamokRoka("lokal_param", nRok)};
  QList<TSYS_Connection::TRead> aVopred{
      {LokalParamRoka(QStringLiteral(":rok")), {{QStringLiteral("rok"), nRok}}, {}, {}}};
  for (int n : aUzavierky)
    aVopred << UzavierkaRoka(n);
  try {
    Work().ExecReads(aZamky, aVopred);
  } catch (const EKolmar& e) {
    Fail("Chyba pri načítaní premennej uzávierky \"%1\" !", QStringLiteral("UZAVRETY"), e);
    return false;
  }
  // Each lock's failure told as its own routine tells it.
  if (aZamky[0].error)
    Fail("Chyba pri načítaní premennej uzávierky \"%1\" !", QStringLiteral("UZAVRETY"), *aZamky[0].error);
  else if (aZamky[1].error)
    Fail("Chyba pri načítaní lokálnej premennej \"%1\" !", QStringLiteral("rok"), *aZamky[1].error);
  return !aZamky[0].error && !aZamky[1].error;
}
