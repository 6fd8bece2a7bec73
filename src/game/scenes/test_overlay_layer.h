#pragma once

class SceneObject;

/// Adds the layer on which the local services' sheets are drawn. It must be the canvas's last.
void AddTestOverlayLayer(SceneObject& canvas);
