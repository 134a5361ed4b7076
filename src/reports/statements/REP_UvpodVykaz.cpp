#include "reports/statements/REP_UvpodVykaz.h"

#include "system/core/SYS_FdfSubor.h"
#include "system/core/SYS_XmlRiadky.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_FileRoutines.h"
#include "system/core/SYS_Global.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"

#include <QDateTime>
#include <QUrl>

namespace {

QString Jedna(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
QString Krizik(bool b) { return b ? QStringLiteral("x") : QString(); }
QString Rok2(int nRok) { return QString::number(nRok).mid(2, 2); }

void Obdobie(TSYS_XmlRiadky& x, const QString& sPrvok, int nRok, int nDo) {
  x.Zaciatok(sPrvok).Zaciatok(QStringLiteral("od"));
  x.Prvok(QStringLiteral("mesiac"), QStringLiteral("01")).Prvok(QStringLiteral("rok"), QString::number(nRok));
  x.Koniec(QStringLiteral("od")).Zaciatok(QStringLiteral("do"));
  x.Prvok(QStringLiteral("mesiac"), DveCislice(nDo)).Prvok(QStringLiteral("rok"), QString::number(nRok));
  x.Koniec(QStringLiteral("do")).Koniec(sPrvok);
}

// Day, month and two-digit year of a ticked date; three empty values otherwise.
QStringList Den(const QDate& d) {
  if (d.isNull())
    return {QString(), QString(), QString()};
  return {DveCislice(d.day()), DveCislice(d.month()), Rok2(d.year())};
}

} // namespace

namespace REP_Uvpod {

void XmlHlavicka(TSYS_XmlRiadky& x, const TREP_HlavickaVykazu& h) {
  x.Hlbka(0).Riadok(QStringLiteral("  <hlavicka>")).Hlbka(1);
  XmlIdentifikacia(x, h);
  x.Zaciatok(QStringLiteral("typUzavierky"))
      .Prvok(QStringLiteral("riadna"), Jedna(h.sZav1 == QLatin1String("riadna")))
      .Prvok(QStringLiteral("mimoriadna"), Jedna(h.sZav1 == QLatin1String("mimoriadna")))
      .Prvok(QStringLiteral("zostavena"), Jedna(h.sZav2 == QStringLiteral("zostavená")))
      .Prvok(QStringLiteral("schvalena"), Jedna(h.sZav2 == QStringLiteral("schválená")))
      .Koniec(QStringLiteral("typUzavierky"));
  Obdobie(x, QStringLiteral("obdobie"), h.nRok, h.nMesiac);
  Obdobie(x, QStringLiteral("bPredObdobie"), h.nRok - 1, h.nMesiacPred);
  XmlUctJednotka(x, h, false);
  XmlDatumy(x, h);
  x.Hlbka(0).Riadok(QStringLiteral("</hlavicka>"));
}

void FdfHlavicka(TSYS_FdfSubor& f, const TREP_HlavickaVykazu& h) {
  const QDate d = h.Datum();
  const QStringList aNace = h.Nace();
  f.Pole(QStringLiteral("den"), DveCislice(d.day()))
      .Pole(QStringLiteral("mesiac"), DveCislice(d.month()))
      .Pole(QStringLiteral("rok"), Rok2(d.year()))
      .Pole(QStringLiteral("dic"), h.sDic)
      .Pole(QStringLiteral("ico"), h.Ico())
      .Pole(QStringLiteral("sknace1"), aNace[0])
      .Pole(QStringLiteral("sknace2"), aNace[1])
      .Pole(QStringLiteral("sknace3"), aNace[2])
      .Pole(QStringLiteral("uzr"), Krizik(h.sZav1 == QLatin1String("riadna")))
      .Pole(QStringLiteral("uzm"), Krizik(h.sZav1 == QLatin1String("mimoriadna")))
      .Pole(QStringLiteral("uzz"), Krizik(h.sZav2 == QStringLiteral("zostavená")))
      .Pole(QStringLiteral("uzs"), Krizik(h.sZav2 == QStringLiteral("schválená")))
      .Pole(QStringLiteral("od_mes"), QStringLiteral("01"))
      .Pole(QStringLiteral("od_rok"), Rok2(h.nRok))
      .Pole(QStringLiteral("do_mes"), DveCislice(h.nMesiac))
      .Pole(QStringLiteral("do_rok"), Rok2(h.nRok))
      .Pole(QStringLiteral("bpo_od_mes"), QStringLiteral("01"))
      .Pole(QStringLiteral("bpo_od_rok"), Rok2(h.nRok - 1))
      .Pole(QStringLiteral("bpo_do_mes"), DveCislice(h.nMesiacPred))
      .Pole(QStringLiteral("bpo_do_rok"), Rok2(h.nRok - 1))
      .Pole(QStringLiteral("ucto1"), h.Nazov(1))
      .Pole(QStringLiteral("ucto2"), h.Nazov(2))
      .Pole(QStringLiteral("s_ulica"), h.sUlica.toUpper())
      .Pole(QStringLiteral("s_cislo"), h.sCislo.toUpper())
      .Pole(QStringLiteral("s_psc"), h.sPsc.toUpper())
      .Pole(QStringLiteral("s_obec"), h.sObec.toUpper());
  const QStringList aTel = Predvolba(h.sTelefon), aFax = Predvolba(h.sFax);
  f.Pole(QStringLiteral("s_tel_pre"), aTel[0])
      .Pole(QStringLiteral("s_tel"), aTel[1])
      .Pole(QStringLiteral("s_fax_pre"), aFax[0])
      .Pole(QStringLiteral("s_fax"), aFax[1])
      .Pole(QStringLiteral("email"), h.sEmail.toUpper());
  const QStringList aZ = Den(h.dZostaveny), aS = Den(h.dSchvaleny);
  f.Pole(QStringLiteral("z_den"), aZ[0]).Pole(QStringLiteral("z_mesiac"), aZ[1]).Pole(QStringLiteral("z_rok"), aZ[2]);
  f.Pole(QStringLiteral("s_den"), aS[0]).Pole(QStringLiteral("s_mesiac"), aS[1]).Pole(QStringLiteral("s_rok"), aS[2]);
}

QString FdfSubor(const QString& sForm, int nRok) {
  return SYS_Global->sExePath + QStringLiteral("FDF/") + sForm + (nRok >= 2011 ? QStringLiteral("_2011_") : QStringLiteral("_")) +
         QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss")) + QStringLiteral(".fdf");
}

QString PdfFormular(const QString& sForm, int nRok, const QString& sJazyk) {
  const QString sPdf = SYS_Global->sExePath + QStringLiteral("PDF/") + sForm;
  if (nRok < 2011)
    return sPdf + QStringLiteral(".pdf");
  const QString sVerzia = sJazyk == QLatin1String("EN")   ? QStringLiteral("_EN")
                          : sJazyk == QLatin1String("DE") ? QStringLiteral("_DE")
                                                          : QString();
  return sPdf + QStringLiteral("_2011") + sVerzia + QStringLiteral(".pdf");
}

void UlozAOtvor(QString sSubor, const QByteArray& aObsah) {
  WriteRawFile(sSubor, aObsah);
  if (!SYS_DocumentOpener()(QUrl::fromLocalFile(sSubor)))
    SYS_Error->SetWarning(QStringLiteral("Súbor \"%1\" sa nepodarilo otvoriť !").arg(sSubor));
}

} // namespace REP_Uvpod
