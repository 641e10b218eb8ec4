#pragma once

class QWidget;

QWidget* MakeAlarmCentre();
QWidget* MakeAlarmQuery();
