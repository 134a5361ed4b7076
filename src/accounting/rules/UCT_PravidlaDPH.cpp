/*
 * Places dates and period codes against a payer's VAT periods and words the question that follows.
 * Months are compared by number and the quarters of dates by the leading digit of the period code.
 * For a received invoice, a window of days decides between the delivery date, the recording date
 * and the user's choice. PorovnajSObdobim yields the order that OtazkaObdobiaDPH turns into one of
 * two questions; no function keeps state.
 */
#include "accounting/rules/UCT_PravidlaDPH.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/text/SYS_TextRoutines.h"

#include <algorithm>

namespace {

// The quarter digit of a month, as the period code writes it.
QChar Stvrtrok(int nMesiac) { return GetKodObdobiaDPH(nMesiac).at(0); }

// The name of a month or of its quarter; the month may also be an open period.
QString NazovMesiacaObdobia(int nMesiac, bool bMesacny) {
  return bMesacny ? GetNazovMesiaca(nMesiac) : GetNazovStvrtroka(QString::number(nMesiac));
}

// The date from which the VAT of a received invoice counts by the law of the time:
// from May 2004 the delivery, from 2003 the later of receipt and delivery, before
// that the delivery.
QDate ZakladnyDatum(const QDate& dEvidencie, const QDate& dDodania) {
  if (dEvidencie < QDate(2004, 5, 1) && dEvidencie.year() >= 2003)
    return dEvidencie > dDodania ? dEvidencie : dDodania;
  return dDodania;
}

} // namespace

bool JeIneObdobie(const QDate& dDatum1, const QDate& dDatum2, bool bMesacny) {
  // Months and quarters carry no year: without this test 15 March 2023 and 15 March 2024 would
  // count as one period.
  if (dDatum1.year() != dDatum2.year())
    return true;
  if (bMesacny)
    return dDatum1.month() != dDatum2.month();
  return Stvrtrok(dDatum1.month()) != Stvrtrok(dDatum2.month());
}

bool JeRokUzavretyDPH(int nObdobie) { return nObdobie == 13 || nObdobie == 500; }

bool JePredObdobim(const QString& sDphMesiac, int nObdobie) {
  if (!sDphMesiac.startsWith(u'0')) {
    // The last two digits of a quarterly code are a month, so "205" against 307 compares 5 with 7
    // and lies before. The padding lets a monthly period be cut the same way: 6 becomes "006" and
    // gives 6.
    const QString sObdobie = PadLeft(QString::number(nObdobie), 3, QStringLiteral("0"));
    return sDphMesiac.mid(1, 2).toInt() < sObdobie.mid(1, 2).toInt();
  }
  return sDphMesiac.toInt() < nObdobie;
}

QString NazovObdobiaDPH(const QDate& dDatum, bool bMesacny) {
  const QString sNazov = bMesacny ? GetNazovMesiaca(dDatum.month()) : GetNazovStvrtroka(GetKodObdobiaDPH(dDatum.month()));
  return sNazov + u' ' + QString::number(dDatum.year());
}

QDate DenMesiaca(const QDate& dDatum, int nDen) {
  // Day 31 gives 30 in April, and 0 or less gives 1. The date must be valid, since std::clamp
  // needs an upper bound of at least 1.
  return QDate(dDatum.year(), dDatum.month(), std::clamp(nDen, 1, dDatum.daysInMonth()));
}

std::optional<QDate> DatumDPHPrijatejFaktury(const QDate& dEvidencie, const QDate& dDodania, int nOd, int nDo,
                                             bool bIneObdobie) {
  if (nOd <= 0 || nDo <= 0 || nDo <= nOd || !bIneObdobie)
    return ZakladnyDatum(dEvidencie, dDodania);
  // Both ends belong to the window: with days 10 to 20, the 9th gives the delivery date, the 21st
  // the recording date, and the 10th to the 20th no value.
  if (dEvidencie < DenMesiaca(dEvidencie, nOd))
    return dDodania;
  if (dEvidencie > DenMesiaca(dEvidencie, nDo))
    return dEvidencie;
  return std::nullopt;
}

int PorovnajSObdobim(const QDate& dDatumDPH, int nObdobie, bool bMesacny) {
  if (bMesacny)
    return dDatumDPH.month() - nObdobie;
  // May against 307 compares '2' with '3' and gives -1. A closed year gives a negative result for
  // every date, as '5' follows all four quarters. The year itself is not compared, so nObdobie
  // must belong to the date's year.
  return Stvrtrok(dDatumDPH.month()).unicode() - QString::number(nObdobie).at(0).unicode();
}

QString OtazkaObdobiaDPH(const QDate& dDatumDPH, int nObdobie, bool bMesacny, bool bVystup, int nPoradie) {
  const QString sRok = QString::number(dDatumDPH.year());
  const QString sObdobie = NazovMesiacaObdobia(dDatumDPH.month(), bMesacny) + u' ' + sRok;
  const QString sStav = (bVystup ? QStringLiteral("Daňová povinnosť vznikla") : QStringLiteral("Daňový nárok vznikol")) +
                        QStringLiteral(" v období ") + sObdobie + QStringLiteral("\rSúčasné daňové obdobie v roku ") +
                        sRok + QStringLiteral(" je ") + NazovMesiacaObdobia(nObdobie, bMesacny) + u'\r';
  // A later period needs only a plain confirmation; an earlier one is already closed, so the
  // question below offers an additional tax return instead.
  if (nPoradie > 0)
    return sStav + QStringLiteral("Chcete doklad zapísať do daňového obdobia ") + sObdobie + QStringLiteral(" ?");
  const QString sTitulok = bVystup ? QStringLiteral("D A Ň O V Ý   Ú N I K  !!!") : QStringLiteral("D A Ň O V Ý   N Á R O K  !!!");
  return sTitulok + QStringLiteral("\r\r") + sStav + QStringLiteral("Chcete doklad zapísať do dodatočného daňového priznania \r") +
         QStringLiteral("za obdobie ") + sObdobie + QStringLiteral(" ?");
}
