#include "payroll/employees/MZD_ImportIcpv.h"

#include "codelists/partners/CIS_CsvCitac.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Result.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString Uvodzovky(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// "dd.mm.yyyy" by the places of its day, month and year.
QDate Datum(int nRiadok, const QString& sDatum) {
  const QDate d(sDatum.mid(6, 4).toInt(), sDatum.mid(3, 2).toInt(), sDatum.left(2).toInt());
  if (!d.isValid())
    throw EKolmar(QStringLiteral("Riadok č. %1 súboru: dátum %2 nie je platný !").arg(nRiadok).arg(Uvodzovky(sDatum)));
  return d;
}

// The number as the Social Insurance Agency gives it and the premium report carries
// it: twelve digits.
bool PlneIcpv(const QString& sIcpv) {
  static const QRegularExpression re(QStringLiteral("^[0-9]{%1}$").arg(TMZD_ImportIcpv::nDlzkaIcpv));
  return re.match(sIcpv).hasMatch();
}

// A line with all its fields and a number of its full form.
bool Cely(const QStringList& aPolia) { return aPolia.size() >= 5 && PlneIcpv(aPolia[4].trimmed()); }

} // namespace

bool TMZD_ImportIcpv::Importuj(const QString& sSubor) {
  const TSYS_WaitCursor cursor;
  const QString sMeno = QString(sSubor).remove(QLatin1Char('"')).trimmed();
  return SYS_ConnectionForm->RunInTransaction(QStringLiteral("Import IČPV nebol úspešný !"), [&] {
    SYS_Error->SetInfo(QStringLiteral("Zahájenie importu zoznamu IČPV ..."));
    try {
      QFile f(sMeno);
      if (sMeno.isEmpty() || !QFileInfo(sMeno).isFile())
        throw EKolmar(QStringLiteral("Súbor %1 neexistuje, import bude prerušený !").arg(Uvodzovky(sMeno)));
      if (!f.open(QIODevice::ReadOnly))
        throw EKolmar(QStringLiteral("Súbor %1 sa nepodarilo otvoriť !").arg(Uvodzovky(sMeno)));
      TCIS_CsvCitac csv(f.readAll(), QLatin1Char(';'));
      QStringList aPolia;
      int nRiadkov = 0;
      while (csv.DalsiVolny(aPolia)) {
        // A last line that the end of the file cuts before it is whole is a file cut
        // short: what it and the lines lost after it held is not known, so nothing of
        // it is taken.
        if (!csv.Ukonceny() && !Cely(aPolia))
          throw EKolmar(QStringLiteral("Riadok č. %1 súboru je neúplný, súbor je zrejme skrátený !").arg(csv.Riadok()));
        Riadok(csv.Riadok(), aPolia);
        ++nRiadkov;
      }
      if (nRiadkov == 0)
        throw EKolmar(QStringLiteral("Súbor %1 neobsahuje žiadny riadok s IČPV !").arg(Uvodzovky(sMeno)));
      SYS_Error->SetInfo(QStringLiteral("Import IČPV zo súboru %1 bol úspešne vykonaný !").arg(Uvodzovky(sMeno)));
    } catch (const EKolmar& e) {
      // The cause first, then the run's end; the failure rolls the run back.
      SYS_Error->SetFail(e.Text());
      SYS_Error->SetFail(QStringLiteral("Import IČPV nebol úspešný !"));
    }
  });
}

void TMZD_ImportIcpv::Riadok(int nRiadok, const QStringList& aPolia) {
  if (aPolia.size() < 5) {
    SYS_Error->SetWarning(QStringLiteral("Riadok č. %1 súboru nemá päť údajov, bol vynechaný.").arg(nRiadok));
    return;
  }
  const QString sRodneCislo = aPolia[0].trimmed(), sZac = aPolia[2].trimmed(), sKon = aPolia[3].trimmed();
  const QString sIcpv = aPolia[4].trimmed();
  if (sIcpv.size() > nDlzkaIcpv) {
    SYS_Error->SetWarning(
        QStringLiteral("Riadok č. %1: IČPV je dlhšie ako %2 znakov, riadok bol vynechaný.").arg(nRiadok).arg(nDlzkaIcpv));
    return;
  }
  if (!PlneIcpv(sIcpv)) {
    SYS_Error->SetWarning(QStringLiteral("Riadok č. %1: IČPV %2 nemá %3 číslic, riadok bol vynechaný.")
                              .arg(nRiadok)
                              .arg(Uvodzovky(sIcpv))
                              .arg(nDlzkaIcpv));
    return;
  }
  const QDate dZac = Datum(nRiadok, sZac), dKon = sKon.isEmpty() ? QDate() : Datum(nRiadok, sKon);
  // The first line found, by its record number, and only while its number is empty.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("UPDATE ksz.mzd_zmluvy_polozka SET icpv = :icpv WHERE cislo_objektu = (SELECT zp.cislo_objektu "
                     "FROM ksz.mzd_zmluvy_polozka zp JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.cislo_subjektu = "
                     "zp.cislo_subjektu JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = zh.pracovnik "
                     "WHERE z.rodne_cislo = :rodne_cislo AND zp.zac_ppv = :zac AND zp.ukon_ppv IS NOT DISTINCT FROM "
                     "CAST(:kon AS date) AND trim(coalesce(zp.icpv, '')) = '' ORDER BY zp.cislo_objektu LIMIT 1 "
                     "FOR UPDATE OF zp)"),
      {{QStringLiteral("icpv"), sIcpv},
       {QStringLiteral("rodne_cislo"), sRodneCislo},
       {QStringLiteral("zac"), dZac},
       {QStringLiteral("kon"), dKon}});
  const QString sKto =
      QStringLiteral("IČPV pre rodné číslo %1 a dátum začiatku PPV %2").arg(Uvodzovky(sRodneCislo), Uvodzovky(sZac));
  if (r.AffectedRows() == 0)
    SYS_Error->SetWarning(sKto + QStringLiteral(" sa nepodarilo aktualizovať - záznam neexistuje alebo IČPV je už vyplnené."));
  else
    SYS_Error->SetInfo(sKto + QStringLiteral(" bol aktualizovaný na hodnotu %1.").arg(Uvodzovky(sIcpv)));
}
