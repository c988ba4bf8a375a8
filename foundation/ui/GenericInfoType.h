/*
 * Numbers the info kinds from zero, so Length equals how many come before it.
 */
#pragma once

enum class GenericInfoType { Info = 0, Warning = 1, Error = 2, Length = 3 };
