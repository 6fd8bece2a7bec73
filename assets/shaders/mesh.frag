#version 300 es
precision highp float;

uniform sampler2D atlas;

in vec3 local;
in vec2 decalAt;
centroid in vec3 lightShineAlpha;
in float flatness;
flat in vec4 color;
flat in vec4 veil;
flat in vec4 decalUv;
flat in vec4 decalColor;
flat in float fillHeight;
out vec4 result;

void main() {
    vec3 surface = local.y > fillHeight ? veil.rgb : color.rgb;
    if (veil.a > 0.0) {
        float grain = 0.5 + 0.22 * (sin(local.x * 11.0 + 2.0 * sin(local.z * 7.0)) + sin(local.z * 13.0));
        surface = mix(surface, veil.rgb, smoothstep(-0.04, 0.04, veil.a * 1.1 - 0.05 - grain));
    }
    if (decalColor.a > 0.0 && flatness > 0.97) {
        float cover = textureLod(atlas, mix(decalUv.xy, decalUv.zw, clamp(decalAt, 0.0, 1.0)), 0.0).a;
        surface = mix(surface, decalColor.rgb, cover * decalColor.a);
    }
    float shine = lightShineAlpha.y;
    surface = mix(surface * lightShineAlpha.x, vec3(step(0.0, shine)), min(abs(shine), 1.0));
    result = vec4(surface, 1.0) * color.a * lightShineAlpha.z;
}
