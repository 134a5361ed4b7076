#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// The answer of the VIES operation checkVat; name and address only when given.
struct TCIS_CheckVatResponse {
  QString sCountryCode, sVatNumber;
  QDate dRequestDate;
  bool bValid = false;
  std::optional<QString> sName, sAddress;
};

// The port checkVatPort of the European Commission's VIES service checkVatService:
// the operation checkVat as a document/literal SOAP 1.1 request over HTTPS, the
// certificate verified, with a time-out.
class TCIS_CheckVatPort {
public:
  static inline const QString sNamespace = QStringLiteral("urn:ec.europa.eu:taxud:vies:services:checkVat:types");

  // sAdresa empty: the address and the time-out of kolmarx.ini.
  explicit TCIS_CheckVatPort(const QString& sAdresa = {});
  // Raises EKolmar: with the fault's text for a SOAP fault, else with the cause.
  TCIS_CheckVatResponse checkVat(const QString& sCountryCode, const QString& sVatNumber) const;

  // The request's envelope.
  static QByteArray Poziadavka(const QString& sCountryCode, const QString& sVatNumber);
  // The answer's envelope read; raises EKolmar as checkVat does.
  static TCIS_CheckVatResponse Odpoved(const QByteArray& aOdpoved);

private:
  QString sAdresa;
  int nTimeoutMs = 0;
};
