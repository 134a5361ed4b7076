/*
 * Builds the grid of received advance invoices from the shared advance description, extended by
 * the payables' columns.
 */
#include "invoices/advances/UCT_EZavZalPrehlad.h"

#include "invoices/advances/UCT_EZavZalZaznam.h"

TUCT_EZavZalPrehlad::TUCT_EZavZalPrehlad() {
  TSYS_ZaznamPopis p = PopisZalohy(TUCT_EZavZalZaznam::PopisTriedy(), QStringLiteral("ksz.zavazky_hlavicka"), false);
  Vytvor(StlpceZavazku(p));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EZavZalPrehlad);
