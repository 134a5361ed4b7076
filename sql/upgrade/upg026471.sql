-- 2.64.71: the asset card list offers the movement of a card, as a new database has it.
\i create/601_fixed_asset_cards.sql
