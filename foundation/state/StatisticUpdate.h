#pragma once
#include <string>
#include <vector>

// One backend statistic to write.
struct StatisticUpdate {
    std::string StatisticName;
    int Value = 0;
};
using StatisticUpdateList = std::vector<StatisticUpdate>;
