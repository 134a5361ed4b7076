#pragma once
#include <QString>

class TSYS_PrehladGridForm;

// Function 135 of the partners' overview: the VAT number of the marked partner
// checked against VIES. The service is asked before the database transaction, which
// then holds only the writes of the result; a failed call stores nothing.
class TCIS_ViesKontrola {
public:
  // sAdresa: the service's address, empty for the one of kolmarx.ini.
  static void FKontrolaPlatDPHVies(TSYS_PrehladGridForm& prehlad, const QString& sAdresa = {});
};
