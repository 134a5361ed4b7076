/*
 * Keeps the class number and moves the record list in, order unchanged.
 */
#include "system/data/records/SYS_UctovanieDavka.h"

#include <utility>

TSYS_UctovanieDavka::TSYS_UctovanieDavka(int nTrieda, QList<int> aSubjekty)
    : nTrieda(nTrieda), aSubjekty(std::move(aSubjekty)) {}
