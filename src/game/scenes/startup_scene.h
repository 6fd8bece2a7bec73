#pragma once

/// Builds the scene "PreloadGlobalServices": the managers and the canvas, which stay for the whole run.
void BuildStartupScene();
