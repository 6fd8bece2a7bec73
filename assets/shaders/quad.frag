#version 300 es
precision highp float;

// Premultiplied; glyphs are distance fields in its alpha.
uniform sampler2D atlas;

in vec2 uv;
in vec2 local;
in vec4 clipDistance;
in vec4 color;
flat in vec4 shape;
flat in vec2 halfSize;
out vec4 result;

void main() {
    vec2 uvStep = fwidth(uv) * 0.25;
    float pixel = length(fwidth(local)) * 0.5;
    float radius = shape.z;
    vec4 ink;
    if (shape.x < 0.5) {
        // Two taps keep a sprite smooth when it is drawn much smaller than it is stored.
        ink = 0.5 * (textureLod(atlas, uv + uvStep, 0.0) + textureLod(atlas, uv - uvStep, 0.0));
    } else if (shape.x < 1.5) {
        vec2 beyond = abs(local) - halfSize + radius;
        float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
        float edge = max(shape.w, pixel);
        ink = vec4(1.0 - smoothstep(-edge, edge, outside));
    } else {
        // The field falls by 1 over 16 texels.
        float edge = dot(uvStep, vec2(textureSize(atlas, 0))) * (1.3 / 16.0);
        ink = vec4(smoothstep(-edge, edge, textureLod(atlas, uv, 0.0).a - 0.5 + radius));
    }
    float inside = float(all(greaterThanEqual(clipDistance, vec4(-0.0001))));
    result = ink * vec4(color.rgb, 1.0) * color.a * inside;
}
