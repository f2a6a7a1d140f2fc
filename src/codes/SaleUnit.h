// The sale unit and the price currency codes that material records store.
#pragma once

enum class SaleUnit : int
{
    Pieces = 0,
    Boards = 1,
    Sheets = 2,
};

enum class Currency : int
{
    UsDollar = 0,
    AuDollar = 1,
    CaDollar = 2,
    Euro = 3,
    Pound = 4,
};
